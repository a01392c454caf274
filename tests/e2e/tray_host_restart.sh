#!/usr/bin/env bash
# When the tray host restarts, the icon comes back.
source "$(dirname "$0")/session.sh"
start_session
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

kill "$TRAY_HOST_PID"
wait "$TRAY_HOST_PID" 2>/dev/null || true
wait_for 30 tray_icon_count_is 0 || fail "the icon outlived its tray"
start_tray_host
wait_for 60 tray_icon_count_is 1 || fail "tray icons after the restart: $(tray_icon_count)"
tavrin_running || fail "program ended"
echo "tray host restart: ok"
