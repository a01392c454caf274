#!/usr/bin/env bash
# The address book's name search, read as a screen reader reads the drawn list: searching
# 张 lists only the names that contain it, in name order; clearing the box keeps them;
# refreshing lists every contact again.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
TAVRIN_CLIPBOARD=${TAVRIN_CLIPBOARD:?path of tavrin-e2e-clipboard}
start_session
start_accessibility
"$TAVRIN_SEED" --home "$E2E_HOME" --contact "张三|朋友" --contact "李四|同事" --contact "张小明|家人" \
    --contact "王五|朋友" || fail "cannot seed the contacts"
preset_setting txtips cdtips81 0
start_tavrin aa
main=$(show_main_window)

# The names in the shown rows, top to bottom: a row reads its texts with spaces between
# them, the name first (after "姓名：" in the multi-line style).
listed_names() {
    accessible_texts | awk -F'\t' '$1 == "list item" { split($2, words, " "); name = words[1]
        sub(/^姓名：/, "", name); print name }'
}
listed_are() {
    [ "$(listed_names | tr '\n' ' ')" = "$1" ]
}
all_listed() {
    [ "$(listed_names | sort | tr '\n' ' ')" = "$(printf '%s\n' 张三 李四 张小明 王五 | sort | tr '\n' ' ')" ]
}
shown() {
    listed_names | tr '\n' ' '
}
# The search box, named after its field label, shows only while its frame is open.
search_box_open() {
    accessible_texts | grep -qxF "$(printf 'text\t姓名：')"
}
search_box_closed() {
    ! search_box_open
}

# 通讯管理; the function bar's top is 550 in the panel, the search frame spans 109 … 532 on it.
click_in_window "$main" $((111 + 34)) $((32 + 37))
wait_for 60 all_listed || fail "not every contact is listed: $(shown)"

# A release on the drawn search frame opens the search box with the keyboard in it.
search_box_closed || fail "the search box shows before it was asked for"
click_in_panel "$main" $((109 + 150)) $((550 + 3 + 12))
wait_for 30 search_box_open || fail "the search frame did not open: $(accessible_texts | tr '\t\n' ' |')"
paste_text "张"
xdotool key Return
wait_for 30 listed_are "张三 张小明 " || fail "the search for 张 lists: $(shown)"

# Clear (the frame's right small button) empties the box, closes the frame and keeps the rows.
click_in_panel "$main" $((109 + 423 - 18 + 7)) $((550 + 3 + 5 + 7))
wait_for 30 search_box_closed || fail "clearing did not close the search frame"
listed_are "张三 张小明 " || fail "clearing the search changed the rows: $(shown)"

# Refresh (the small button left of it) lists everyone again.
click_in_panel "$main" $((109 + 423 - 36 + 7)) $((550 + 3 + 5 + 7))
wait_for 30 all_listed || fail "refresh did not list every contact: $(shown)"
tavrin_running || fail "the program ended"
echo "contacts_search: ok"
