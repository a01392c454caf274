#!/usr/bin/env bash
# A first start killed at several moments leaves temporary files behind; the next start
# removes them, and only them.
source "$(dirname "$0")/session.sh"
start_session

scratch_files() { find "$E2E_HOME/data" -name '*.dat.new-*' -o -name '*.dat.compact-*' 2>/dev/null; }
has_data_folder() { [ -d "$E2E_HOME/data" ]; }
has_scratch_file() { [ -n "$(scratch_files)" ]; }
has_reminder_file() { [ -f "$E2E_HOME/data/tx6.dat" ]; }
has_tray_icon() { tray_icon_count_is 1; }

# Polls far more often than wait_for: the moments looked for last a few milliseconds.
until_or_started() {
    local deadline=$((EPOCHSECONDS + 60))
    while ! "$@"; do
        tavrin_running || return 0
        ((EPOCHSECONDS < deadline)) || return 0
        sleep 0.005
    done
}

for moment in has_data_folder has_scratch_file has_reminder_file has_tray_icon; do
    rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
    start_tavrin aa
    until_or_started "$moment"
    kill -KILL "$TAVRIN_PID" 2>/dev/null || true
    wait "$TAVRIN_PID" 2>/dev/null || true
    wait_for 30 tray_icon_count_is 0 || fail "the killed copy's tray icon stays"
    echo "killed at $moment, leaving: $(scratch_files | xargs -r -n1 basename | tr '\n' ' ')"

    # One left over in any case, and files of that look that the program did not make.
    mkdir -p "$E2E_HOME/data"
    touch "$E2E_HOME/data/txl6.dat.new-AbC123" "$E2E_HOME/data/txl6.dat.new-AbC123-journal"
    touch "$E2E_HOME/data/notes.txt.new-AbC123" "$E2E_HOME/data/tx6.dat.new-mine"

    start_tavrin aa
    wait_for 60 tray_icon_count_is 1 || fail "after a kill at $moment: tray icons $(tray_icon_count)"
    left=$(scratch_files | grep -v 'tx6.dat.new-mine$' || true)
    [ -z "$left" ] || fail "after a kill at $moment, left behind: $left"
    [ -f "$E2E_HOME/data/notes.txt.new-AbC123" ] && [ -f "$E2E_HOME/data/tx6.dat.new-mine" ] ||
        fail "after a kill at $moment, a file the program did not make was removed"
    stop_tavrin
done
echo "killed first start: ok"
