#!/usr/bin/env bash
# The notebook: a note saved with an empty title takes the first 60 of its 200 Chinese
# characters as its title, is dated today, and its new type joins the type list.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
start_session
start_accessibility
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

# 200 characters of a known text; the editor opens with the focus in the content box.
content=""
for _ in $(seq 20); do content+="春眠不觉晓处处闻啼鸟"; done
type_text "$content"
click_in_window "$editor" $((640 + 60)) $((137 + 11))
xdotool key ctrl+a
type_text "travel"
click_in_window "$editor" $((368 + 34)) $((400 + 12))
wait_for 60 notes_are "${content:0:60}|travel|2024-03-05" || fail "stored: $(notes)"

# The type list now offers the new type.
click_in_window "$editor" $((640 + 142 + 7)) $((137 + 3 + 7))
has_type() {
    accessible_texts | grep -qxF "$(printf 'menu item\ttravel')"
}
wait_for 30 has_type || fail "the new type is not in the list: $(accessible_texts | grep 'menu item')"
xdotool key Escape
tavrin_running || fail "the program ended"
echo "notes: ok"
