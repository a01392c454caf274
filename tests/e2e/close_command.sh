#!/usr/bin/env bash
# The close button asks for the password while nobody is logged in, whatever gbrjmm says,
# and a right one ends the program with status 0; logged in, it asks the question instead.
source "$(dirname "$0")/session.sh"
start_session
preset_setting gjsz gbrjmm 0
preset_setting txtips cdtips81 0
start_tavrin aa
main=$(show_main_window)

# 关闭按钮 at (1067, 3): the password panel, where a wrong password gives the message.
click_in_window "$main" $((1067 + 15)) $((3 + 9))
type_text "123456"
xdotool key Return
wait_for 30 visible_window "^提示：$" || fail "a wrong password gave no message"
tavrin_running || fail "the program ended on a wrong password"
dismiss_message
# The box was emptied: the right password alone is enough now.
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return
wait_for 60 bash -c "! kill -0 $TAVRIN_PID 2>/dev/null" || fail "the right password did not end the program"
wait "$TAVRIN_PID" || fail "the program ended with $?"

# Logged in once (the tick "只需输入一次密码"), the close button asks the question.
start_tavrin aa
main=$(show_main_window)
# 密码管理按钮 at (273, 32) asks for the password.
click_in_window "$main" $((273 + 34)) $((32 + 37))
click_in_panel "$main" $((728 + 7)) $((252 + 7))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return
wait_for 30 visible_window '^Tavrin \(已登录\)$' || fail "the title does not show the login"
click_in_window "$main" $((1067 + 15)) $((3 + 9))
wait_for 30 visible_window "^提示：$" || fail "no exit question"
tavrin_running || fail "the program ended without its question"
question=$(visible_window "^提示：$")
click_in_window "$question" $((151 + 34)) $((196 + 12))
wait_for 60 bash -c "! kill -0 $TAVRIN_PID 2>/dev/null" || fail "yes did not end the program"
wait "$TAVRIN_PID" || fail "the program ended with $?"
echo "close command: ok"
