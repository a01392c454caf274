#!/usr/bin/env bash
# A first start in an empty home creates its folders and settings and shows the tray icon.
source "$(dirname "$0")/session.sh"
start_session
start_tavrin aa

wait_for 60 test -f "$E2E_HOME/config.ini" || fail "config.ini was not created"
[ -d "$E2E_HOME/data" ] || fail "data folder was not created"
wait_for 30 setting_is vrbl bbh 8.6 || fail "version stamp is '$(setting vrbl bbh)'"
wait_for 30 setting_is gjsz lbztdx 11 || fail "lbztdx default missing"
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
kill -0 "$TAVRIN_PID" || fail "program ended"
echo "first start: ok"
