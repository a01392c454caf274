#!/usr/bin/env bash
# The reminder list panel on seeded reminders: a title search lists only its matches and a
# delete after the question takes that one from the file; refresh lists all again; the row
# menu pauses and resumes; with the delete right set, delete asks for the password first.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

"$TAVRIN_SEED" --home "$E2E_HOME" \
    --reminder "2030-06-03 09:00:00|周会议|议程" \
    --reminder "2030-06-04 09:00:00|打电话|给妈妈" \
    --reminder "2030-06-05 09:00:00|缴费|水电" || fail "seeding"

rows() { "$TAVRIN_SEED" --home "$E2E_HOME" --rows; }
# True when the reminder file holds a reminder of that title (and, given, that txzt).
has_reminder() { rows | awk -F'\t' -v t="$1" -v z="${2:-}" '$3 == t && (z == "" || $2 == z) { f = 1 } END { exit !f }'; }
no_reminder() { ! has_reminder "$1"; }

# The panel in the main window: its area starts at (2, 116); the function bar lies 38 px
# above the area's bottom (588), the first row below the 27 px header.
bar_y=$((116 + 588 - 38 + 3 + 12))
search_box_x=$((2 + 184 + 60))
search_button_x=$((2 + 548 + 34))
delete_button_x=$((2 + 789 + 34))
refresh_x=$((2 + 184 + 196 + 24))
row_y() { echo $((116 + 27 * $1 + 13)); }

start_session
start_tavrin
wait_for 120 main_window || fail "no main window"
main=$(main_window)

click_in_window "$main" "$search_box_x" "$bar_y"
paste_text "会议"
click_in_window "$main" "$search_button_x" "$bar_y"
# The first and only row is the match.
click_in_window "$main" 400 "$(row_y 1)"
click_in_window "$main" "$delete_button_x" "$bar_y"
wait_for 30 visible_window "^提示：$" || fail "no question before the delete"
question=$(visible_window "^提示：$")
click_in_window "$question" $((151 + 34)) $((196 + 12))
wait_for 30 no_reminder "周会议" || fail "the match was not deleted: $(rows)"
has_reminder "打电话" && has_reminder "缴费" || fail "another reminder went: $(rows)"

# Refresh lists all again: the second row is the last reminder.
click_in_window "$main" "$refresh_x" "$bar_y"
click_in_window "$main" 400 "$(row_y 2)" 3
wait_for 30 menu_open || fail "no row menu"
# Items: 1 置提醒状态, 2 置暂停状态, 3 复制并新增提醒, 4 移到到记事管理.
choose_menu_item 2
wait_for 30 has_reminder "缴费" 1 || fail "pause did not write txzt: $(rows)"
wait_for 30 no_menu_open || fail "the menu stayed open"
click_in_window "$main" 400 "$(row_y 2)" 3
wait_for 30 menu_open || fail "no row menu the second time"
choose_menu_item 1
wait_for 30 has_reminder "缴费" 0 || fail "resume did not write txzt: $(rows)"

# The delete right: the password panel comes first, the question only after the password.
stop_tavrin
"$TAVRIN_SEED" --home "$E2E_HOME" --flags 0,0,0,1,0,0 || fail "seeding the permissions"
start_tavrin
wait_for 120 main_window || fail "no main window after the restart"
main=$(main_window)
click_in_window "$main" 400 "$(row_y 1)"
click_in_window "$main" "$delete_button_x" "$bar_y"
# The password box of the panel has the focus; the question has not come.
type_text "580417"
visible_window "^提示：$" >/dev/null && fail "the question came before the password"
xdotool key Return
wait_for 30 visible_window "^提示：$" || fail "no question after the password"
question=$(visible_window "^提示：$")
click_in_window "$question" $((151 + 34)) $((196 + 12))
wait_for 30 no_reminder "打电话" || fail "not deleted after the password: $(rows)"
echo "reminder list: ok"
