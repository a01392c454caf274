#!/usr/bin/env bash
# A password change reaches the reminders, contacts and notes files, and its message never
# shows the new password: the messages after two changes to passwords of very different
# lengths look the same pixel for pixel.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
start_session
preset_setting txtips cdtips81 0
start_tavrin aa
main=$(show_main_window)

# The three stored digests, one a line.
digests() {
    "$TAVRIN_SEED" --home "$E2E_HOME" --digests
}
# The digest of an ASCII password whose length is not 56 modulo 64 is its plain MD5.
all_digests_are() {
    local expected
    expected=$(printf '%s' "$1" | md5sum | cut -d' ' -f1)
    [ "$(digests)" = "$(printf '%s\n%s\n%s' "$expected" "$expected" "$expected")" ]
}

# Log in once through 密码管理, which then shows the password management panel.
click_in_window "$main" $((273 + 34)) $((32 + 37))
click_in_panel "$main" $((728 + 7)) $((252 + 7))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return
wait_for 30 visible_window '^Tavrin \(已登录\)$' || fail "not logged in"

# Changes the password and keeps a picture of the message window in $2.
change_password() {
    click_in_window "$main" $((273 + 34)) $((32 + 37))
    click_in_panel "$main" $((440 + 100)) $((193 + 12))
    type_text "$1"
    click_in_panel "$main" $((440 + 100)) $((252 + 12))
    type_text "$2"
    click_in_panel "$main" $((440 + 100)) $((308 + 12))
    type_text "$2"
    click_in_panel "$main" $((480 + 34)) $((376 + 12))
    wait_for 30 visible_window "^提示：$" || fail "no message after the change to '$2'"
    local message
    message=$(visible_window "^提示：$")
    # Drawn once the window is mapped; a picture taken twice alike is the finished one.
    wait_for 30 bash -c "import -window $message '$E2E_DIR/a.png' && import -window $message '$E2E_DIR/b.png' &&
        [ \"\$(convert '$E2E_DIR/a.png' rgb:- | md5sum)\" = \"\$(convert '$E2E_DIR/b.png' rgb:- | md5sum)\" ]" ||
        fail "no steady picture of the message"
    mv "$E2E_DIR/a.png" "$3"
    dismiss_message
}

change_password 580417 "x1" "$E2E_DIR/short.png"
wait_for 30 all_digests_are "x1" || fail "digests after the first change: $(digests | tr '\n' ' ')"
change_password "x1" "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW" "$E2E_DIR/long.png"
wait_for 30 all_digests_are "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW" ||
    fail "digests after the second change: $(digests | tr '\n' ' ')"
[ "$(convert "$E2E_DIR/short.png" rgb:- | md5sum)" = "$(convert "$E2E_DIR/long.png" rgb:- | md5sum)" ] ||
    fail "the message shows what was typed"
echo "password change: ok"
