#!/usr/bin/env bash
# A reminder with "不弹出提醒窗口" fires at its second and opens its web page, completed
# with "http://", through the desktop's default handler (a stand-in xdg-open here).
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

due="2024-03-05 08:00:00"
"$TAVRIN_SEED" --home "$E2E_HOME" --once "$due" --web "example.com/tavrin" --silent || fail "seeding"

mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<STANDIN
#!/usr/bin/env bash
echo "\$(date '+%Y-%m-%d %H:%M:%S') \$*" >>"$E2E_DIR/opened"
STANDIN
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

start_session
# The program's clock (and its children's) runs fifteen seconds before the due second: room
# for a slow start.
FAKETIME=$(printf '%+d' $(($(date -d "$due" +%s) - $(date +%s) - 15)))
start_tavrin aa
wait_for 60 test -s "$E2E_DIR/opened" || fail "the web page was not opened"
read -r day time address <"$E2E_DIR/opened"
[ "$address" = "http://example.com/tavrin" ] || fail "opened '$address'"
# At its second; the stand-in notes the time only once it runs, later on a busy machine.
late=$(($(date -d "$day $time" +%s) - $(date -d "$due" +%s)))
((late >= 0 && late <= 3)) || fail "opened at $day $time, due $due"
sleep 2
[ "$(wc -l <"$E2E_DIR/opened")" = 1 ] || fail "opened more than once: $(cat "$E2E_DIR/opened")"
! visible_window "提醒" >/dev/null || fail "a window came up"
echo "silent reminder: ok"
