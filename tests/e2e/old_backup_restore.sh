#!/usr/bin/env bash
# Restoring an old-version reminder backup (.TXBAK) through the backup panel converts it:
# after both questions the twelve reminders of the file join the reminder that was there,
# the lunar ones take the lunar kinds, and the reminder list shows all thirteen.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
TAVRIN_ROWS=${TAVRIN_ROWS:?path of tavrin-e2e-rows}
TAVRIN_OLD_BACKUP=${TAVRIN_OLD_BACKUP:?path of write_old_backup}
# The program reads old files with mdb-tools from the system's folders.
[ -x /usr/bin/mdb-export ] || [ -x /usr/local/bin/mdb-export ] ||
    fail "no mdb-export (scripts/install-deps.sh installs mdb-tools)"

"$TAVRIN_SEED" --home "$E2E_HOME" --reminder "2030-06-03 09:00:00|周会议|议程" || fail "seeding"
mkdir -p "$HOME/old"
old="$HOME/old/reminders.TXBAK"
"$TAVRIN_OLD_BACKUP" reminders "$old" || fail "writing the old backup"

# The rows as "txfs<TAB>title", asked again while the program holds the file. A row starts
# a line with its four numbers; the lines of a content with line breaks do not.
rows() {
    local out attempt
    for ((attempt = 0; attempt < 50; attempt++)); do
        if out=$("$TAVRIN_ROWS" --home "$E2E_HOME"); then
            grep -P '^\d+\t\d+\t\d+\t-?\d+\t' <<<"$out" | cut -f2,6
            return 0
        fi
        sleep 0.1
    done
    return 1
}
row_count_is() { [ "$(rows | grep -c .)" = "$1" ]; }

start_session
start_accessibility
preset_setting txtips cdtips81 0
# The list in single lines, as the row places below assume.
preset_setting gjsz lbys 0
# Before every old reminder (all in 2009), so that none comes due while the test runs.
FAKETIME="@2008-12-01 09:00:00" start_tavrin aa
main=$(show_main_window)


# 备份数据按钮 at (354, 32) asks for the password.
click_in_window "$main" $((354 + 34)) $((32 + 37))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return

# 定时提醒恢复按钮 (520, 160): the first question, then the open dialog.
click_in_panel "$main" $((520 + 45)) $((160 + 12))
answer_message
wait_for 30 visible_window "^打开备份文件$" || fail "no open dialog"
dialog=$(visible_window "^打开备份文件$")
wait_for 30 active_window_is "$dialog" || fail "the open dialog did not take the keyboard"
type_text "$old"
xdotool key Return
wait_for 30 bash -c "! xdotool search --onlyvisible --name '^打开备份文件\$' >/dev/null" || fail "the open dialog stayed"

# The old-version question, then the message with the count.
answer_message
wait_for 120 row_count_is 13 || fail "rows after the conversion: $(rows)"
wait_for 30 accessible_text_shown "转换提醒数据成功！转换提醒数：12 个提醒" ||
    fail "no count message: $(accessible_texts)"
answer_message

now=$(rows)
grep -qxF "$(printf '0\t周会议')" <<<"$now" || fail "the live reminder went: $now"
# The second old reminder's title and content are texts that break SQL put together from
# texts; its content is 200 times two lines.
titles=("提醒 1 号" "It's 妈妈's 生日'); drop table txsj; --")
for n in $(seq 3 12); do titles+=("提醒 $n 号"); done
for title in "${titles[@]}"; do
    cut -f2 <<<"$now" | grep -qxF -- "$title" || fail "no reminder '$title': $now"
done
quoted=$("$TAVRIN_ROWS" --home "$E2E_HOME" | grep -cxF "$(printf "第二行 'quoted'\r")") || true
[ "$quoted" = 200 ] || fail "the long content kept $quoted of its 200 quoted lines"
# The lunar ones (a once, a monthly and a yearly reminder) took the lunar kinds.
for kind in "6 1" "7 4" "8 5"; do
    read -r txfs n <<<"$kind"
    grep -qxF "$(printf '%d\t提醒 %d 号' "$txfs" "$n")" <<<"$now" || fail "'提醒 $n 号' is not of kind $txfs: $now"
done

# The reminder list (定时提醒按钮 at 30, 32) shows them: thirteen rows with a title, the
# fourteenth empty. A row's title cell (x 460 in the list, rows of 27 px below the 27 px
# header) holds text when its picture has more than a few colours.
click_in_window "$main" $((30 + 34)) $((32 + 37))
row_shows_title() { text_in_area "$main" 240 19 $((2 + 464)) $((116 + 27 * $1 + 4)); }
wait_for 30 row_shows_title 13 || fail "the list shows no 13th reminder"
for n in $(seq 12); do row_shows_title "$n" || fail "the list's row $n is empty"; done
row_shows_title 14 && fail "the list shows a 14th reminder"
tavrin_running || fail "the program ended"
echo "old backup restore: ok"
