#!/usr/bin/env bash
# Installs mdb-reader, the independent Jet reader the old-backup tests compare the program's
# reader against, into build/mdb-reader-check from the committed package.json and lock file.
# Test-only: nothing of it is built into or installed with the program. Does nothing when
# the installed copy matches the lock file already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source_dir="$root/tests/backup/oldversion/mdb-reader-check"
target="$root/build/mdb-reader-check"

mkdir -p "$target"
for f in package.json package-lock.json dump-tables.mjs; do
    cp -p "$source_dir/$f" "$target/$f"
done
if [ -f "$target/node_modules/.package-lock.json" ] && [ -d "$target/node_modules/mdb-reader" ] \
    && [ "$target/package-lock.json" -ot "$target/node_modules/.package-lock.json" ]; then
    exit 0
fi
echo "Installing mdb-reader for the old-backup tests into build/mdb-reader-check"
cd "$target"
npm ci --no-audit --no-fund --loglevel=error
