#!/usr/bin/env bash
# szckxs = 1 reopens the digital clock at start-up, at its remembered place. The clock is a
# desktop accessory: no taskbar entry, and the program in use keeps the keyboard focus.
source "$(dirname "$0")/session.sh"
preset_setting szck szckxs 1
preset_setting ckwz szckwzX 300
preset_setting ckwz szckwzY 200
start_session

# The program the user is working in when the logon start happens.
xlogo -geometry 200x200+700+300 >/dev/null 2>&1 &
_session_pids+=($!)
wait_for 60 visible_window "xlogo" || fail "xlogo did not open"
in_use=$(visible_window "xlogo")
wait_for 60 active_window_is "$in_use" || fail "xlogo did not get the focus"

start_tavrin aa
wait_for 60 visible_window "数字时钟" || fail "the clock did not open"
clock=$(visible_window "数字时钟")
read -r x y w h < <(window_geometry "$clock")
[ "$w" = 119 ] && [ "$h" = 51 ] || fail "clock is ${w}x$h"
[ "$x" = 300 ] && [ "$y" = 200 ] || fail "clock at $x,$y"
[ "$(setting szck szckxs)" = 1 ] || fail "szckxs is '$(setting szck szckxs)'"

# The window manager has decided on the clock's focus and states once it manages it; the
# tray icon comes after the clock in the start-up.
wait_for 30 window_managed "$clock" || fail "the window manager did not take the clock on"
wait_for 40 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
states=$(window_states "$clock")
[[ $states == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the clock has a taskbar entry: $states"
[[ $states == *_NET_WM_STATE_SKIP_PAGER* ]] || fail "the clock is in the pager: $states"
active_window_is "$in_use" || fail "the clock took the focus from xlogo (active: $(active_window))"

# Closed from its own menu (a right click on a digit) and opened again from the tray menu:
# the same rule holds.
click_in_window "$clock" 18 27 3
choose_menu_item 3
wait_for 30 setting_is szck szckxs 0 || fail "the clock's 关闭 did not close it"
wait_for 30 bash -c '! xdotool search --onlyvisible --name "数字时钟" >/dev/null' || fail "the clock is still shown"
active_window_is "$in_use" || fail "closing the clock moved the focus (active: $(active_window))"
# Items: 1 显示今日提醒窗口, 2 显示数字时钟, 3 关机操作, 4 提醒操作, 5 帮助, 6 关于, 7 退出.
open_tray_menu
choose_menu_item 2
wait_for 30 visible_window "数字时钟" || fail "the tray menu did not open the clock"
clock=$(visible_window "数字时钟")
wait_for 30 window_managed "$clock" || fail "the window manager did not take the reopened clock on"
wait_for 30 setting_is szck szckxs 1 || fail "szckxs is '$(setting szck szckxs)' after reopening"
states=$(window_states "$clock")
[[ $states == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the reopened clock has a taskbar entry: $states"
wait_for 30 active_window_is "$in_use" || fail "the reopened clock took the focus (active: $(active_window))"
echo "clock at start: ok"
