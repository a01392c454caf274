#!/usr/bin/env bash
# The month calendar on 2009-08-11: the side column describes the day as a user reads it
# (through the accessibility bus), with as many reminders as tavrin-cli lists for the day;
# stepping to the next month and back keeps the texts right.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
TAVRIN_CLI=${TAVRIN_CLI:?path of tavrin-cli}
export FAKETIME="@2009-08-11 10:00:00"
at_time "@2009-08-01 08:00:00" "$TAVRIN_SEED" --home "$E2E_HOME" --mix 3 || fail "cannot seed reminders"
count=$("$TAVRIN_CLI" --home "$E2E_HOME" day 2009-08-11 | wc -l)
((count > 0)) || fail "the seeded reminders have none on 2009-08-11"

start_session
start_accessibility
preset_setting txtips cdtips81 0
start_tavrin aa
main=$(show_main_window)

# 月历标题按钮 at (912, 3) in the title bar.
click_in_window "$main" $((912 + 15)) $((3 + 9))
for text in "2009年8月" "11" "星期二" "农历 己丑牛年六月廿一" "$count 条提醒"; do
    wait_for 30 accessible_text_shown "$text" || fail "no '$text' on the calendar; it shows: $(accessible_texts | cut -f2 | tr '\n' '|')"
done
wait_for 30 visible_window '^Tavrin$' || fail "the main window lost its title"

# 下月 (side column at 800, 32; the label at 121, 439 in it), then 上月.
click_in_panel "$main" $((800 + 121 + 16)) $((32 + 439 + 14))
wait_for 30 accessible_text_shown "2009年9月" || fail "下月 did not show September"
accessible_text_shown "星期五" || fail "2009-09-11 is a Friday: $(accessible_texts | cut -f2 | tr '\n' '|')"
click_in_panel "$main" $((800 + 49 + 16)) $((32 + 439 + 14))
wait_for 30 accessible_text_shown "2009年8月" || fail "上月 did not come back to August"
accessible_text_shown "$count 条提醒" || fail "the count changed on coming back"
echo "calendar panel: ok"
