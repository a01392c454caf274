#!/usr/bin/env bash
# The tray's "添加定时提醒" opens the reminder editor; what it saves lands in the reminder
# file with the editor's defaults, a shutdown keeps its forced text and delay, and a cyclic
# reminder with a repeat time below 1 is refused without storing anything.
source "$(dirname "$0")/session.sh"
TAVRIN_ROWS=${TAVRIN_ROWS:?path of tavrin-e2e-rows}

# The stored reminders, one tab-separated line each: id txfs txrw cfsj txlx txbt txnr qzzx gjys djsj.
rows() {
    local out status
    for _ in $(seq 50); do
        out=$("$TAVRIN_ROWS" --home "$E2E_HOME") && { printf '%s\n' "$out"; return 0; }
        status=$?
        [ "$status" -eq 2 ] || return "$status"
        sleep 0.1
    done
    return 1
}
has_row() {
    rows | cut -f2- | grep -qxF "$1"
}
row_count_is() {
    [ "$(rows | grep -c .)" -eq "$1" ]
}

# Points of the editor, from its top-left corner.
readonly content_box=(300 320)
readonly mode_drop=(266 156)
readonly task_drop=(266 190)
readonly repeat_time_box=(416 157)
readonly save_button=(422 500)

start_session
# A fixed day, with the clock running from there.
FAKETIME=$(printf '%+d' $(($(date -d "2024-03-14 10:20:00" +%s) - $(date +%s))))
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

# Items: 1 显示今日提醒窗口, 2 显示数字时钟, 3 关机操作, 4 提醒操作 (添加定时提醒 first), 5 帮助, 6 关于, 7 退出.
open_tray_menu
choose_menu_item 4
xdotool key Right Return
wait_for 30 visible_window "添加定时提醒" || fail "the tray's add did not open the editor"
editor=$(visible_window "添加定时提醒")
wait_for 30 window_managed "$editor" || fail "the editor was not mapped"

# A content alone takes the defaults: title = content, once, remind, "普通提醒".
click_in_window "$editor" "${content_box[@]}"
wait_for 30 active_window_is "$editor" || fail "the editor did not get the focus"
xdotool type --delay 30 "buy milk"
click_in_window "$editor" "${save_button[@]}"
wait_for 30 has_row $'0\t0\t2\t普通提醒\tbuy milk\tbuy milk\t0\t30\t0' ||
    fail "no default reminder stored: $(rows)"
visible_window "添加定时提醒" >/dev/null || fail "the editor closed after a new reminder"

# The shutdown task: forced, 30 seconds, its own text.
click_in_window "$editor" "${task_drop[@]}"
wait_for 30 menu_open || fail "the task list did not drop down"
choose_menu_item 2
wait_for 30 no_menu_open || fail "the task list stayed open"
click_in_window "$editor" "${save_button[@]}"
forced='关机(不等待其它程序结束，直接关机！）'
wait_for 30 has_row $'0\t1\t2\t普通提醒\t'"$forced"$'\t'"$forced"$'\t1\t30\t0' ||
    fail "no shutdown reminder stored: $(rows)"

# A cyclic reminder every 0.5 minutes is refused and stores nothing.
click_in_window "$editor" "${mode_drop[@]}"
wait_for 30 menu_open || fail "the mode list did not drop down"
choose_menu_item 6
wait_for 30 no_menu_open || fail "the mode list stayed open"
click_in_window "$editor" "${repeat_time_box[@]}"
xdotool key ctrl+a
xdotool type --delay 30 "0.5"
click_in_window "$editor" "${content_box[@]}"
xdotool type --delay 30 "every half minute"
click_in_window "$editor" "${save_button[@]}"
wait_for 30 visible_window "提示：" || fail "no refusal for a repeat time of 0.5"
row_count_is 2 || fail "a refused reminder was stored: $(rows)"
message=$(visible_window "提示：")
wait_for 30 active_window_is "$message" || fail "the refusal did not get the focus"
xdotool key Return
wait_for 30 bash -c '! xdotool search --onlyvisible --name "提示：" >/dev/null' || fail "the refusal stayed open"
row_count_is 2 || fail "a refused reminder was stored: $(rows)"
echo "reminder editor: ok"
