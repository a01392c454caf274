#!/usr/bin/env bash
# The address book: a contact added in the editor is stored with its name code, its birthday
# as a day (2012-02-31 becomes 2012-02-29), gender and group; the editor stays open and
# empty; the same name again asks, and "no" adds nothing.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
TAVRIN_CLIPBOARD=${TAVRIN_CLIPBOARD:?path of tavrin-e2e-clipboard}
start_session
"$TAVRIN_SEED" --home "$E2E_HOME" || fail "cannot seed the home"
preset_setting txtips cdtips81 0
start_tavrin aa
main=$(show_main_window)

contacts() {
    "$TAVRIN_SEED" --home "$E2E_HOME" --contacts
}
contacts_are() {
    [ "$(contacts)" = "$1" ]
}
editor_open() {
    visible_window '^添加联系人$'
}
no_editor_open() {
    ! editor_open >/dev/null
}

# 通讯管理, then 添加 on the function bar (its top 550 in the panel).
click_in_window "$main" $((111 + 34)) $((32 + 37))
click_in_panel "$main" $((628 + 34)) $((550 + 3 + 12))
wait_for 30 editor_open || fail "no contact editor"
editor=$(editor_open)
wait_for 30 active_window_is "$editor" || fail "the editor did not take the keyboard"

# The name is pasted: xdotool types Chinese characters unreliably.
QT_QPA_PLATFORM=xcb "$TAVRIN_CLIPBOARD" "张三" >"$E2E_DIR/clipboard.out" 2>&1 &
_session_pids+=($!)
wait_for 30 grep -q ready "$E2E_DIR/clipboard.out" || fail "cannot hold the clipboard"

# Name, then Enter through group, gender, year, month and day; the gender from its list.
xdotool key ctrl+v
xdotool key Return ctrl+a
type_text "class 3"
xdotool key Return Return ctrl+a
type_text "2012"
xdotool key Return ctrl+a
type_text "2"
xdotool key Return ctrl+a
type_text "31"
click_in_window "$editor" $((689 + 62 - 18 + 7)) $((74 + 3 + 7))
wait_for 30 menu_open || fail "no gender list"
xdotool key Down Down Return
wait_for 30 no_menu_open || fail "the gender list stayed"
click_in_window "$editor" $((386 + 34)) $((470 + 12))
wait_for 30 contacts_are "张三|zs|2012-02-29|女|class 3" || fail "stored: $(contacts)"
editor_open >/dev/null || fail "the editor closed after an add"

# The emptied form has the focus in the name box again.
xdotool key ctrl+v
click_in_window "$editor" $((386 + 34)) $((470 + 12))
wait_for 30 visible_window "^提示：$" || fail "the same name was not questioned"
question=$(visible_window "^提示：$")
wait_for 30 active_window_is "$question" || fail "the question did not take the keyboard"
xdotool key Escape
wait_for 30 no_message_open || fail "the question stayed"
contacts_are "张三|zs|2012-02-29|女|class 3" || fail "no added a contact: $(contacts)"

click_in_window "$editor" $((483 + 34)) $((470 + 12))
wait_for 30 no_editor_open || fail "the editor did not close"
tavrin_running || fail "the program ended"
echo "contacts: ok"
