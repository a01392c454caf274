#!/usr/bin/env bash
# When the tray host restarts, the icon comes back.
source "$(dirname "$0")/session.sh"
start_session
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

tint2_pid=${_session_pids[2]}
kill "$tint2_pid"
wait "$tint2_pid" 2>/dev/null || true
wait_for 30 tray_icon_count_is 0 || fail "the icon outlived its tray"
tint2 >/dev/null 2>&1 &
_session_pids+=($!)
wait_for 60 tray_icon_count_is 1 || fail "tray icons after the restart: $(tray_icon_count)"
tavrin_running || fail "program ended"
echo "tray host restart: ok"
