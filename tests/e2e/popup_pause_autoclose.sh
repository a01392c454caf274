#!/usr/bin/env bash
# A pop-up whose reminder asks to close after three seconds counts down in its title and
# closes itself, writing its position. A later reminder paused for good through "暂停提醒"
# and "永久暂停" has txzt = 1 in its row while the window stays open.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

first="2024-03-05 08:00:00"
second="2024-03-05 08:00:20"
"$TAVRIN_SEED" --home "$E2E_HOME" --once "$first" --title "自动关闭" --autoclose 3 || fail "seeding"
"$TAVRIN_SEED" --home "$E2E_HOME" --once "$second" --title "永久暂停" || fail "seeding"

start_session
offset=$(($(date -d "$first" +%s) - $(date +%s) - 15))
FAKETIME=$(printf '%+d' "$offset")
start_tavrin aa

wait_for 60 visible_window "^提醒：[1-3]$" || fail "no pop-up counting down"
wait_for 60 eval '! visible_window "^提醒："' || fail "the pop-up did not close itself"
wait_for 30 eval '[ -n "$(setting dstx txcWzX)" ] && [ -n "$(setting dstx txcWzY)" ]' ||
    fail "the position was not written"
status=$("$TAVRIN_SEED" --home "$E2E_HOME" --dump | awk '$1 == 1 { print $5 }')
[ "$status" = 0 ] || fail "the first reminder changed: $status"

wait_for 60 visible_window "^提醒：$" || fail "no pop-up for the second reminder"
popup=$(visible_window "^提醒：$")
click_in_window "$popup" 42 302
wait_for 30 menu_open || fail "the pause menu did not open"
xdotool key Down Down Return
wait_for 30 no_menu_open || fail "the pause menu stayed open"
wait_for 30 eval '"$TAVRIN_SEED" --home "$E2E_HOME" --dump | awk '"'"'$1 == 2 && $5 == 1 { found = 1 } END { exit !found }'"'" ||
    fail "txzt was not written: $("$TAVRIN_SEED" --home "$E2E_HOME" --dump)"
visible_window "^提醒：$" >/dev/null || fail "the pop-up closed on the pause"
echo "popup pause and auto-close: ok"
