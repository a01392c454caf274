#!/usr/bin/env bash
# The message and confirmation windows answer the keyboard: Return is "确定", Escape closes.
source "$(dirname "$0")/session.sh"
start_session

# A damaged notes file: the start reports it in a message window and ends when it closes.
mkdir -p "$E2E_HOME/data"
head -c 4096 /dev/urandom >"$E2E_HOME/data/jsb6.dat"
start_tavrin aa
wait_for 30 visible_window "提示：" || fail "no message about the notes file"
message=$(visible_window "提示：")
wait_for 30 active_window_is "$message" || fail "the message window did not get the focus"
tavrin_running || fail "the program ended before the message was answered"
xdotool key Return
wait_for 30 bash -c "! kill -0 $TAVRIN_PID 2>/dev/null" || fail "Return did not close the message window"

# A sound home: the exit question (asked once logged in) answers Escape with no and Return
# with yes.
rm -f "$E2E_HOME/data/jsb6.dat"
start_tavrin aa
wait_for 40 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
main=$(show_main_window)
# 密码管理按钮 at (273, 32), then the tick "只需输入一次密码" and the password.
click_in_window "$main" $((273 + 34)) $((32 + 37))
click_in_panel "$main" $((728 + 7)) $((252 + 7))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return
wait_for 30 visible_window '^Tavrin \(已登录\)$' || fail "not logged in"
# Items: 1 显示今日提醒窗口, 2 显示数字时钟, 3 关机操作, 4 提醒操作, 5 帮助, 6 关于, 7 退出.
open_tray_menu
choose_menu_item 7
wait_for 30 visible_window "提示：" || fail "no exit question"
question=$(visible_window "提示：")
wait_for 30 active_window_is "$question" || fail "the exit question did not get the focus"
xdotool key Escape
wait_for 30 bash -c '! xdotool search --onlyvisible --name "提示：" >/dev/null' || fail "Escape left the question open"
tavrin_running || fail "Escape ended the program"

open_tray_menu
choose_menu_item 7
wait_for 30 visible_window "提示：" || fail "no second exit question"
question=$(visible_window "提示：")
wait_for 30 active_window_is "$question" || fail "the second exit question did not get the focus"
xdotool key Return
wait_for 30 bash -c "! kill -0 $TAVRIN_PID 2>/dev/null" || fail "Return did not answer yes"
wait "$TAVRIN_PID" || fail "the program ended with $?"
echo "message keys: ok"
