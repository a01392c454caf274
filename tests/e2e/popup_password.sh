#!/usr/bin/env bash
# Where viewing reminders needs the password and nobody is logged in, the pop-up's content
# is covered by its password panel until the right password is typed; a wrong one is
# refused with a message.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

due="2024-03-05 08:00:00"
"$TAVRIN_SEED" --home "$E2E_HOME" --password "abc123" --protect-view --once "$due" --title "保密提醒" ||
    fail "seeding"

# The colour of a point of the window, as "srgb(r,g,b)".
pixel() {
    import -window "$1" "$E2E_DIR/shot.png" 2>/dev/null &&
        convert "$E2E_DIR/shot.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null
}
covered() {
    [ "$(pixel "$popup" 300 200)" = "srgb(241,245,249)" ]
}

start_session
FAKETIME=$(printf '%+d' $(($(date -d "$due" +%s) - $(date +%s) - 15)))
start_tavrin aa

wait_for 60 visible_window "^提醒：" || fail "no pop-up"
popup=$(visible_window "^提醒：")
wait_for 30 covered || fail "the content is not covered: $(pixel "$popup" 300 200)"

click_in_window "$popup" 250 158
wait_for 30 eval '[ "$(xdotool getwindowfocus)" = "$popup" ]' || fail "the password box did not take the keys"
xdotool type --window "$popup" "wrong"
xdotool key --window "$popup" Return
wait_for 30 visible_window "^提示：" || fail "no message for the wrong password"
message=$(visible_window "^提示：")
covered || fail "a wrong password uncovered the content"
xdotool windowactivate --sync "$message" key Return
wait_for 30 eval '! visible_window "^提示："' || fail "the message stayed open"
click_in_window "$popup" 250 158
wait_for 30 eval '[ "$(xdotool getwindowfocus)" = "$popup" ]' || fail "the password box did not take the keys again"
xdotool type --window "$popup" "abc123"
xdotool key --window "$popup" Return
wait_for 30 eval '! covered' || fail "the content stayed covered"
visible_window "^提醒：" >/dev/null || fail "the pop-up closed"
echo "popup password: ok"
