#!/usr/bin/env bash
# Fails when a file under src/ includes a header from a layer it may not use.
# The table below is the README's layer table; a folder not named here is its own layer
# only through its nearest named parent.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/src"

core="base settings store calendar access"
windows_base="$core state platform ui ui/skinfile ui/list ui/help calendar/windows"
declare -A allowed=(
    [base]=""
    [settings]="base"
    [store]="base settings"
    [calendar]="base settings"
    [access]="base settings store"
    [state]="base settings store"
    [contacts]="$core"
    [notes]="$core"
    [reminders/engine]="$core"
    [reminders/engine/firing]="$core reminders/engine platform-api"
    [backup]="$core contacts notes reminders/engine"
    [platform]="base"
    [ui/skinfile]="base settings calendar"
    [ui]="base settings state calendar ui/skinfile"
    [ui/list]="base settings state calendar ui ui/skinfile"
    [ui/help]="base settings state calendar ui ui/skinfile"
    [ui/clock]="base settings state calendar ui ui/skinfile"
    [calendar/windows]="$windows_base"
    [settings/windows]="$windows_base"
    [contacts/windows]="$windows_base contacts"
    [notes/windows]="$windows_base notes"
    [access/windows]="$windows_base reminders/engine"
    [backup/windows]="$windows_base backup contacts notes reminders/engine"
    [reminders/windows]="$windows_base reminders/engine reminders/engine/firing"
    [mainwindow]="base settings state platform ui ui/skinfile ui/list ui/help"
    [mainwindow/skinpanel]="base settings state ui ui/skinfile ui/list ui/help"
    [cli]="$core contacts notes reminders/engine"
    [app]="*"
)
# The platform headers that are service interfaces, not Linux implementations.
platform_api="platform/InputActivity.h platform/Launcher.h platform/MonitorControl.h platform/MusicPlayer.h
platform/PlatformServices.h platform/PowerControl.h platform/SessionControl.h platform/UpTime.h"

# The named layer a path under src/ belongs to: its longest named leading folder.
layer_of() {
    local dir=$1
    while [ -n "$dir" ]; do
        [ -n "${allowed[$dir]+set}" ] && { layer=$dir; return; }
        [ "$dir" = "${dir%/*}" ] && break
        dir=${dir%/*}
    done
    layer="?"
}

failures=0
while IFS= read -r file; do
    folder=${file%/*}
    layer_of "$folder"
    from=$layer
    [ "${allowed[$from]:-}" = "*" ] && continue
    while IFS= read -r included; do
        # A header beside the file (or below it) belongs to the file's own folder.
        [ -e "$folder/$included" ] && included="$folder/$included"
        [ -e "$included" ] || continue
        layer_of "${included%/*}"
        to=$layer
        [ "$to" = "$from" ] && continue
        # Whoever may use the platform may use its interfaces.
        if [ "$to" = platform ] && [[ " "${platform_api//$'\n'/ }" " == *" $included "* ]]; then
            [[ " ${allowed[$from]} " == *" platform "* ]] && continue
            to=platform-api
        fi
        [[ " ${allowed[$from]} " == *" $to "* ]] && continue
        echo "layer check: src/$file ($from) includes $included ($to)"
        failures=$((failures + 1))
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

if [ "$failures" -gt 0 ]; then
    echo "layer check: $failures include(s) break the layering (see the table in README.md)"
    exit 1
fi
echo "layer check: every include keeps to its layer"
