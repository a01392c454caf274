#!/usr/bin/env bash
# A start without "aa" shows the splash with the version, which closes itself about five
# seconds later; the tray icon is there meanwhile.
source "$(dirname "$0")/session.sh"
start_session
# The program's clocks run at a fifth of the real speed: its five seconds of splash leave
# room for the click and the look after it however slowly a busy machine maps the window.
FAKETIME="+0 x0.2"
start_tavrin

wait_for 60 visible_window "关于 Tavrin" || fail "no splash"
splash=$(visible_window "关于 Tavrin")
read -r _ _ w h < <(window_geometry "$splash")
[ "$w" = 400 ] && [ "$h" = 200 ] || fail "splash is ${w}x$h"
# Clicks do not close the splash.
click_in_window "$splash" 200 100
sleep 1
visible_window "关于 Tavrin" >/dev/null || fail "a click closed the splash"
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
wait_for 120 bash -c '! xdotool search --onlyvisible --name "关于 Tavrin" >/dev/null' || fail "splash stayed"
tavrin_running || fail "program ended"
echo "manual start: ok"
