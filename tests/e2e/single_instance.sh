#!/usr/bin/env bash
# A second start finds the first copy, asks it to show itself and ends with status 0; no
# second tray icon appears.
source "$(dirname "$0")/session.sh"
start_session
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

status=0
timeout 60 "$TAVRIN" --home "$E2E_HOME" >"$E2E_DIR/second.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "second start ended with $status"
sleep 1
[ "$(tray_icon_count)" = 1 ] || fail "tray icons after the second start: $(tray_icon_count)"
! visible_window "关于 Tavrin" >/dev/null || fail "the second start showed a splash"
tavrin_running || fail "the first copy ended"
echo "single instance: ok"
