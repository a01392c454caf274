#!/usr/bin/env bash
# With yctb = 1 there is no tray icon; Ctrl+F9 adds it and a second Ctrl+F9 removes it.
source "$(dirname "$0")/session.sh"
preset_setting gjsz yctb 1
start_session
start_tavrin aa
wait_for 10 setting_is vrbl bbh 8.6 || fail "the program did not start"
sleep 2
[ "$(tray_icon_count)" = 0 ] || fail "a tray icon with yctb = 1"

xdotool key ctrl+F9
wait_for 10 tray_icon_count_is 1 || fail "Ctrl+F9 gave $(tray_icon_count) icons"
xdotool key ctrl+F9
wait_for 10 tray_icon_count_is 0 || fail "the second Ctrl+F9 left $(tray_icon_count) icons"
xdotool key ctrl+F9
wait_for 10 tray_icon_count_is 1 || fail "the third Ctrl+F9 gave $(tray_icon_count) icons"
[ "$(setting gjsz yctb)" = 1 ] || fail "Ctrl+F9 rewrote yctb"
tavrin_running || fail "program ended"
echo "hotkey: ok"
