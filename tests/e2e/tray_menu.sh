#!/usr/bin/env bash
# The tray menu opens the digital clock and the about window and ends the program after
# the password (nobody is logged in).
source "$(dirname "$0")/session.sh"
start_session
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

# Items: 1 显示今日提醒窗口, 2 显示数字时钟, 3 关机操作, 4 提醒操作, 5 帮助, 6 关于, 7 退出.
open_tray_menu
choose_menu_item 2
wait_for 30 visible_window "数字时钟" || fail "no clock"
wait_for 30 setting_is szck szckxs 1 || fail "szckxs is '$(setting szck szckxs)'"

open_tray_menu
choose_menu_item 6
wait_for 30 visible_window "关于 Tavrin" || fail "no about window"
sleep 2
visible_window "关于 Tavrin" >/dev/null || fail "the about window closed by itself"
click_in_window "$(visible_window "关于 Tavrin")" 200 100
wait_for 30 bash -c '! xdotool search --onlyvisible --name "关于 Tavrin" >/dev/null' || fail "a click left the about window"

open_tray_menu
choose_menu_item 5
xdotool key Right Return
wait_for 30 visible_window "帮助说明" || fail "no help window"

open_tray_menu
choose_menu_item 7
wait_for 30 main_window || fail "the exit did not show the main window"
wait_for 30 active_window_is "$(main_window)" || fail "the main window did not take the keyboard"
type_text "580417"
xdotool key Return
wait_for 60 bash -c "! kill -0 $TAVRIN_PID 2>/dev/null" || fail "the program did not end"
wait "$TAVRIN_PID" || fail "the program ended with $?"
# Open at the exit: the clock comes back at the next start.
[ "$(setting szck szckxs)" = 1 ] || fail "szckxs is '$(setting szck szckxs)' after the exit"
echo "tray menu: ok"
