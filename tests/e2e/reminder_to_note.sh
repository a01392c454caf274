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
tavrin_running || fail "the program ended"
echo "reminder to note: ok"
