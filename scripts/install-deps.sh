#!/usr/bin/env bash
# Installs the Debian packages of the given groups (build, test) listed in scripts/packages.txt.
# Does nothing when they are all present already.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build)

wanted=()
while read -r group package; do
    case "$group" in ''|'#'*) continue ;; esac
    for g in "${groups[@]}"; do
        [ "$g" = "$group" ] && wanted+=("$package")
    done
done < "$here/packages.txt"

missing=()
for p in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
