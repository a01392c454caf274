#!/usr/bin/env bash
# A reminder due at T shows its pop-up at T, on top, and opens its web page completed with
# "http://" through the desktop's handler (a stand-in xdg-open here). A five-minute snooze
# stores the next time 300 seconds after the press and closes the window.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

due="2024-03-05 08:00:00"
"$TAVRIN_SEED" --home "$E2E_HOME" --once "$due" --web "example.com/tavrin" --title "整点提醒" || fail "seeding"

mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<STANDIN
#!/usr/bin/env bash
echo "\$(date '+%Y-%m-%d %H:%M:%S') \$*" >>"$E2E_DIR/opened"
STANDIN
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

start_session
# Fifteen seconds before the due second: room for a slow start.
offset=$(($(date -d "$due" +%s) - $(date +%s) - 15))
FAKETIME=$(printf '%+d' "$offset")
start_tavrin aa

wait_for 60 visible_window "^提醒：" || fail "no pop-up"
popup=$(visible_window "^提醒：")
wait_for 30 test -s "$E2E_DIR/opened" || fail "the web page was not opened"
read -r day time address <"$E2E_DIR/opened"
[ "$address" = "http://example.com/tavrin" ] || fail "opened '$address'"
late=$(($(date -d "$day $time" +%s) - $(date -d "$due" +%s)))
((late >= 0 && late <= 3)) || fail "opened at $day $time, due $due"
wait_for 30 eval 'xprop -id "$popup" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
    fail "the pop-up is not on top: $(xprop -id "$popup" _NET_WM_STATE)"

# Five minutes in the snooze box, then 确定.
click_in_window "$popup" 220 309
wait_for 30 eval '[ "$(xdotool getwindowfocus)" = "$popup" ]' || fail "the snooze box did not take the keys"
xdotool key --window "$popup" ctrl+a type --window "$popup" "5"
before=$(($(date +%s) + offset))
click_in_window "$popup" 434 302
wait_for 30 eval '! visible_window "^提醒："' || fail "the pop-up stayed open"
after=$(($(date +%s) + offset))

read -r id snoozed day time paused < <("$TAVRIN_SEED" --home "$E2E_HOME" --dump) || fail "reading the reminders"
[ "$snoozed" = 1 ] || fail "no snooze stored: $id $snoozed $day $time"
next=$(date -d "$day $time" +%s)
((next >= before + 300 && next <= after + 300)) ||
    fail "snoozed to $day $time, pressed between $(date -d "@$before" +%T) and $(date -d "@$after" +%T)"
echo "popup reminder: ok"
