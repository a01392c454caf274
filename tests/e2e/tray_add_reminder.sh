#!/usr/bin/env bash
# With the reminder list's password flag set, the tray's "添加定时提醒" shows the main window
# with the password panel: a wrong password is refused, the right one (with "只需输入一次密码")
# logs in.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
start_session
"$TAVRIN_SEED" --home "$E2E_HOME" --flags 1,0,0,0,0,0 || fail "cannot seed the flags"
preset_setting txtips cdtips81 0
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

# Items: 1 显示今日提醒窗口, 2 显示数字时钟, 3 关机操作, 4 提醒操作 → 添加定时提醒.
open_tray_menu
xdotool key Down Down Down Down Right Return
wait_for 30 main_window || fail "no main window"
main=$(main_window)
wait_for 30 active_window_is "$main" || fail "the main window did not take the keyboard"
type_text "999"
xdotool key Return
wait_for 30 visible_window "^提示：$" || fail "no password asked"
dismiss_message
click_in_panel "$main" $((728 + 7)) $((252 + 7))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return
wait_for 30 visible_window '^Tavrin \(已登录\)$' || fail "the right password was not taken"
no_message_open || fail "a message came with the right password"
tavrin_running || fail "the program ended"
echo "tray add: ok"
