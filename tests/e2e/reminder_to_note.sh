#!/usr/bin/env bash
# The reminder list's row menu moves a reminder into the notebook: after the question and,
# not being logged in, the password (the panel comes with its only-once box ticked, so the
# user is logged in after it), the note holds the reminder's title and content to the byte
# (a CR LF line break and single quotes kept), is typed "普通记事" and dated by the
# reminder's start; the reminder is gone and the other one stays.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

title="周会议"
"$TAVRIN_SEED" --home "$E2E_HOME" --password "k7m2q" \
    --reminder "2030-06-03 09:00:00|$title|议程：'预算'草案\n第二项：人事" \
    --reminder "2030-06-04 09:00:00|打电话|给妈妈" || fail "seeding"

rows() { "$TAVRIN_SEED" --home "$E2E_HOME" --rows; }
# --rows writes CR and LF as \r and \n.
expected_note=$(printf 'note\t%s\t%s' "$title" "议程：'预算'草案\\r\\n第二项：人事")
moved() {
    local now
    now=$(rows) || return 1
    grep -qxF -- "$expected_note" <<<"$now" && ! cut -f3 <<<"$now" | grep -qxF "$title"
}

start_session
preset_setting txtips cdtips81 0
# The lists in single lines, as the row places below assume.
preset_setting gjsz lbys 0
start_tavrin
wait_for 120 main_window || fail "no main window"
main=$(main_window)
[ "$(xdotool getwindowname "$main")" = "Tavrin" ] || fail "logged in before the password"

# The first row (the list's 27 px header above it) is the earlier reminder.
click_in_window "$main" 400 $((116 + 27 + 13)) 3
wait_for 30 menu_open || fail "no row menu"
# Items: 1 置提醒状态, 2 置暂停状态, 3 复制并新增提醒, 4 移到到记事管理.
choose_menu_item 4
wait_for 30 visible_window "^提示：$" || fail "no question before the move"
question=$(visible_window "^提示：$")
click_in_window "$question" $((151 + 34)) $((196 + 12))
wait_for 30 no_message_open || fail "the question stayed"

# The password panel takes the keyboard in the main window; nothing moves before it.
wait_for 30 active_window_is "$main" || fail "the main window did not take the keyboard back"
rows | grep -q '^note' && fail "moved before the password: $(rows)"
type_text "k7m2q"
xdotool key Return
wait_for 30 moved || fail "not moved: $(rows)"
rows | cut -f3 | grep -qxF "打电话" || fail "the other reminder went: $(rows)"
[ "$("$TAVRIN_SEED" --home "$E2E_HOME" --notes)" = "$title|普通记事|2030-06-03" ] ||
    fail "the note's title, type and date: $("$TAVRIN_SEED" --home "$E2E_HOME" --notes)"
# The only-once box was ticked: the password logged the user in.
wait_for 30 visible_window '^Tavrin \(已登录\)$' || fail "not logged in after the password"

# The lists show it: the reminder list keeps one row, the notebook's (记事管理按钮 at 192,
# 32) has the note. Rows of 27 px lie below the 27 px header; the title cells start at 460
# and 300 in the lists.
title_shows() { text_in_area "$main" 240 19 $((2 + $1 + 4)) $((116 + 27 * $2 + 4)); }
one_reminder_listed() { title_shows 460 1 && ! title_shows 460 2; }
wait_for 30 one_reminder_listed || fail "the reminder list does not show one reminder"
click_in_window "$main" $((192 + 34)) $((32 + 37))
wait_for 30 title_shows 300 1 || fail "the notebook list does not show the note"
tavrin_running || fail "the program ended"
echo "reminder to note: ok"
