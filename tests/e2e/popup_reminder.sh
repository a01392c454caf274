#!/usr/bin/env bash
# A reminder due at T shows its pop-up at T, on top, leaving the focus with the window the
# user is typing in, and opens its web page completed with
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
# The program the user is typing in when the reminder comes.
xmessage -title "typing here" "typing here" >/dev/null 2>&1 &
_session_pids+=($!)
wait_for 60 visible_window "^typing here$" || fail "no window to type in"
typing=$(visible_window "^typing here$")
xdotool windowactivate --sync "$typing" || fail "cannot focus the window to type in"

wait_for 60 visible_window "^提醒：" || fail "no pop-up"
seen=$(($(date +%s) + offset))
popup=$(visible_window "^提醒：")
((seen >= $(date -d "$due" +%s))) || fail "the pop-up came before its second"
wait_for 30 test -s "$E2E_DIR/opened" || fail "the web page was not opened"
read -r day time address <"$E2E_DIR/opened"
[ "$address" = "http://example.com/tavrin" ] || fail "opened '$address'"
# Never before its second; the stand-in notes the time only once it runs, later on a busy
# machine.
late=$(($(date -d "$day $time" +%s) - $(date -d "$due" +%s)))
((late >= 0 && late <= 30)) || fail "opened at $day $time, due $due"
wait_for 30 eval 'xprop -id "$popup" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
    fail "the pop-up is not on top: $(xprop -id "$popup" _NET_WM_STATE)"
[ "$(xdotool getactivewindow)" = "$typing" ] || fail "the pop-up took the focus"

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
