#!/usr/bin/env bash
# The notebook: a note saved with an empty title takes the first 60 of its 200 Chinese
# characters as its title, is dated today, and its new type joins the type list; a day
# picked in the editor's drop-down calendar dates the next note.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
TAVRIN_CLIPBOARD=${TAVRIN_CLIPBOARD:?path of tavrin-e2e-clipboard}
start_session
"$TAVRIN_SEED" --home "$E2E_HOME" || fail "cannot seed the home"
preset_setting txtips cdtips81 0
FAKETIME="@2024-03-05 09:00:00" start_tavrin aa
main=$(show_main_window)

notes() {
    "$TAVRIN_SEED" --home "$E2E_HOME" --notes
}
notes_are() {
    [ "$(notes)" = "$1" ]
}
editor_open() {
    visible_window '^添加记事$'
}

# 记事管理, then 添加 on the function bar (its top 550 in the panel).
click_in_window "$main" $((192 + 34)) $((32 + 37))
click_in_panel "$main" $((628 + 34)) $((550 + 3 + 12))
wait_for 30 editor_open || fail "no note editor"
editor=$(editor_open)
wait_for 30 active_window_is "$editor" || fail "the editor did not take the keyboard"

# 200 characters of a known text, pasted into the content box, which has the focus.
content=""
for _ in $(seq 20); do content+="春眠不觉晓处处闻啼鸟"; done
QT_QPA_PLATFORM=xcb "$TAVRIN_CLIPBOARD" "$content" >"$E2E_DIR/clipboard.out" 2>&1 &
_session_pids+=($!)
wait_for 30 grep -q ready "$E2E_DIR/clipboard.out" || fail "cannot hold the clipboard"
xdotool key ctrl+v
click_in_window "$editor" $((640 + 60)) $((137 + 11))
xdotool key ctrl+a
type_text "travel"
click_in_window "$editor" $((368 + 34)) $((400 + 12))
wait_for 60 notes_are "${content:0:60}|travel|2024-03-05" || fail "stored: $(notes)"

# The type list now offers the new type second: a second note typed "x" and then given
# the list's second item is stored with the new type.
xdotool key ctrl+v
click_in_window "$editor" $((640 + 60)) $((137 + 11))
xdotool key ctrl+a
type_text "x"
click_in_window "$editor" $((640 + 142 + 7)) $((137 + 3 + 7))
wait_for 30 menu_open || fail "no type list"
xdotool key Down Down Return
wait_for 30 no_menu_open || fail "the type list stayed"
click_in_window "$editor" $((368 + 34)) $((400 + 12))
first="${content:0:60}|travel|2024-03-05"
wait_for 60 notes_are "$(printf '%s\n%s' "$first" "$first")" || fail "stored: $(notes)"

# The calendar button (142, 4 in the date frame at 97, 90) drops the month down at (31, 113);
# March 2024 starts on a Friday, so the 20th is in the fourth week's Wednesday column.
xdotool key ctrl+v
click_in_window "$editor" $((97 + 142 + 7)) $((90 + 4 + 7))
wait_for 30 menu_open || fail "the calendar did not drop down"
click_in_window "$editor" $((31 + 5 + 3 * 39 + 20)) $((113 + 48 + 3 * 29 + 15))
wait_for 30 no_menu_open || fail "the calendar stayed open after a day was picked"
click_in_window "$editor" $((368 + 34)) $((400 + 12))
wait_for 60 notes_are "$(printf '%s\n%s\n%s' "$first" "$first" "${content:0:60}|travel|2024-03-20")" ||
    fail "stored: $(notes)"
tavrin_running || fail "the program ended"
echo "notes: ok"
