#!/usr/bin/env bash
# With yctb = 1 there is no tray icon; Ctrl+F9 adds it and a second Ctrl+F9 removes it.
source "$(dirname "$0")/session.sh"
preset_setting gjsz yctb 1
start_session
start_tavrin aa
wait_for 60 setting_is vrbl bbh 8.6 || fail "the program did not start"
sleep 2
[ "$(tray_icon_count)" = 0 ] || fail "a tray icon with yctb = 1"

# Nothing tells from outside when the program has taken the key: a press that comes before
# goes elsewhere and is pressed again. Once one has arrived the key is the program's.
for attempt in 1 2 3; do
    xdotool key ctrl+F9
    wait_for 20 tray_icon_count_is 1 && break
done
tray_icon_count_is 1 || fail "Ctrl+F9 gave $(tray_icon_count) icons"
xdotool key ctrl+F9
wait_for 30 tray_icon_count_is 0 || fail "the second Ctrl+F9 left $(tray_icon_count) icons"
xdotool key ctrl+F9
wait_for 30 tray_icon_count_is 1 || fail "the third Ctrl+F9 gave $(tray_icon_count) icons"
[ "$(setting gjsz yctb)" = 1 ] || fail "Ctrl+F9 rewrote yctb"
tavrin_running || fail "program ended"
echo "hotkey: ok"
