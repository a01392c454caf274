#!/usr/bin/env bash
# The backup panel: the reminders are backed up under the proposed name, rows added to the
# live file afterwards, and the backup restored through the open dialog: the rows are the
# backed-up ones and the restored file carries the permission flags in force, not the
# backup's. A file that is no backup is refused without touching the live file, and a
# reminder due after that still fires.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

day="2024-03-05"
due="$day 08:00:00"
"$TAVRIN_SEED" --home "$E2E_HOME" --mix 2 || fail "seeding the mix"
"$TAVRIN_SEED" --home "$E2E_HOME" --once "$due" --web "example.com/tavrin" --silent || fail "seeding the reminder"
reminders() { "$TAVRIN_SEED" --home "$E2E_HOME" --reminders; }
seeded=$(reminders)

mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<STANDIN
#!/usr/bin/env bash
echo "\$(date '+%Y-%m-%d %H:%M:%S') \$*" >>"$E2E_DIR/opened"
STANDIN
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

# The program's clock comes from a file the test moves on: an hour before the reminder while
# the panel is driven, whatever the machine's speed, then ten seconds before it.
clock_file="$E2E_DIR/clock"
clock_at() { printf '%+d\n' $(($(date -d "$1" +%s) - $(date +%s))) >"$clock_file"; }
clock_at "$due 1 hour ago"

# faketime itself would fix the offset at the start; its library reads the file each time.
faketime_lib=$(compgen -G "/usr/lib/*/faketime/libfaketime.so.1" | head -1) || fail "no libfaketime"

start_session
preset_setting txtips cdtips81 0
env LD_PRELOAD="$faketime_lib" FAKETIME_TIMESTAMP_FILE="$clock_file" \
    FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 "$TAVRIN" --home "$E2E_HOME" aa >"$E2E_DIR/tavrin.log" 2>&1 &
TAVRIN_PID=$!
_session_pids+=("$TAVRIN_PID")
main=$(show_main_window)

# 备份数据按钮 at (354, 32) asks for the password.
click_in_window "$main" $((354 + 34)) $((32 + 37))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return

# Waits for the file dialog of that title to take the keyboard and prints its id.
file_dialog() {
    wait_for 30 visible_window "^$1\$" || fail "no dialog '$1'"
    local dialog
    dialog=$(visible_window "^$1\$")
    wait_for 30 active_window_is "$dialog" || fail "the dialog '$1' did not take the keyboard"
    echo "$dialog"
}
no_window() { ! visible_window "^$1\$" >/dev/null; }

# Back up (定时提醒备份按钮 at 296, 160): the proposed name in the home folder, as it stands.
backup="$HOME/提醒备份($day).TXB6"
click_in_panel "$main" $((296 + 45)) $((160 + 12))
file_dialog "保存备份文件" >/dev/null
xdotool key Return
wait_for 30 no_window "保存备份文件" || fail "the save dialog stayed"
answer_message
[ -f "$backup" ] || fail "no backup: $(ls "$HOME")"
[ "$(stat -c %a "$backup")" = 600 ] || fail "the backup is readable by others: $(stat -c %a "$backup")"

# Rows added behind the program's back, and flags the backup does not carry.
"$TAVRIN_SEED" --home "$E2E_HOME" --mix 1 || fail "adding rows"
"$TAVRIN_SEED" --home "$E2E_HOME" --flags 1,0,1,0,0,1 || fail "setting the flags"
[ "$(reminders)" -gt "$seeded" ] || fail "no rows added"
digests_before=$("$TAVRIN_SEED" --home "$E2E_HOME" --digests)

# Restores a file (定时提醒恢复按钮 at 520, 160), through both questions, and answers what
# it ends with. The file is picked by the command given (typing its path, or a double click
# in the list: xdotool's typing of Chinese text drops characters now and then).
restore() {
    click_in_panel "$main" $((520 + 45)) $((160 + 12))
    answer_message
    dialog=$(file_dialog "打开备份文件")
    "$@"
    wait_for 30 no_window "打开备份文件" || fail "the open dialog stayed"
    answer_message
    answer_message
}

# The dialog opens in the folder the backup went to, its one backup file first in the list.
# The list fills in the background, so the double click is given until the dialog takes it;
# the point lies off the windows that come after it.
first_in_list() {
    local tries
    for ((tries = 0; tries < 30; tries++)); do
        click_in_window "$dialog" 211 51
        xdotool click --repeat 2 --delay 80 1
        wait_for 2 no_window "打开备份文件" && return 0
    done
}
restore first_in_list
wait_for 30 bash -c "[ \"\$(\"$TAVRIN_SEED\" --home \"$E2E_HOME\" --reminders)\" = $seeded ]" ||
    fail "reminders after the restore: $(reminders), backed up $seeded"
[ "$("$TAVRIN_SEED" --home "$E2E_HOME" --permissions | head -1)" = 1,0,1,0,0,1 ] ||
    fail "flags of the restored file: $("$TAVRIN_SEED" --home "$E2E_HOME" --permissions | head -1)"
[ "$("$TAVRIN_SEED" --home "$E2E_HOME" --digests)" = "$digests_before" ] || fail "the digests changed"

# Random bytes named as a reminder backup: refused, the live file as it was.
head -c 65536 /dev/urandom >"$HOME/bad.TXB6"
live="$E2E_HOME/data/tx6.dat"
before=$(md5sum <"$live")
type_path() {
    type_text "$1"
    xdotool key Return
}
restore type_path "$HOME/bad.TXB6"
[ "$(md5sum <"$live")" = "$before" ] || fail "the refused restore changed the live file"
tavrin_running || fail "the program ended"

# The reminder still fires at its second once the clock reaches it.
clock_at "$due 10 seconds ago"
wait_for 60 test -s "$E2E_DIR/opened" || fail "the reminder did not fire after the refused restore"
read -r _ time address <"$E2E_DIR/opened"
[ "$address" = "http://example.com/tavrin" ] || fail "opened '$address'"
[[ ! "$time" < "08:00:00" ]] || fail "fired at $time, before its second"
echo "backup panel: ok"
