#!/usr/bin/env bash
# The advanced settings panel, behind the password: ticking the reminder-list right writes
# it to all three files and the reminders button asks for the password from then on; hiding
# the tray icon removes it and Ctrl+F9 brings it back; the logon start writes and removes
# its autostart entry; a timed shutdown of one minute shows its countdown (cancelled; the
# system's power service is never called).
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
start_session
start_accessibility
preset_setting txtips cdtips81 0
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
main=$(show_main_window)

# 高级设置按钮 at (435, 32) asks for the password; given once for the section only.
click_in_window "$main" $((435 + 34)) $((32 + 37))
click_in_panel "$main" $((360 + 100)) $((249 + 10))
type_text "580417"
xdotool key Return
wait_for 30 bash -c "[ \"\$(\"$TAVRIN_SEED\" --home \"$E2E_HOME\" --permissions | head -1)\" = 0,0,0,0,0,0 ]" ||
    fail "flags before: $("$TAVRIN_SEED" --home "$E2E_HOME" --permissions)"

tick() { click_in_panel "$main" $(($1 + 7)) $(($2 + 7)); }

# 需要提醒列表密码 at (208, 136).
tick 208 136
wait_for 30 bash -c "[ \"\$(\"$TAVRIN_SEED\" --home \"$E2E_HOME\" --permissions | tr '\n' ' ')\" = '1,0,0,0,0,0 1,0,0,0,0,0 1,0,0,0,0,0 ' ]" ||
    fail "flags after the tick: $("$TAVRIN_SEED" --home "$E2E_HOME" --permissions | tr '\n' ' ')"

# 开机自动运行 at (208, 428): the autostart entry comes and goes.
entry="$XDG_CONFIG_HOME/autostart/tavrin.desktop"
tick 208 428
wait_for 30 test -f "$entry" || fail "no autostart entry"
grep -q "^Exec=.* aa" "$entry" || fail "the entry does not start the program at logon: $(cat "$entry")"
tick 208 428
wait_for 30 test ! -e "$entry" || fail "the autostart entry stayed"

# 隐藏本程序任务栏图标 at (208, 280): the icon goes; Ctrl+F9 brings it back.
tick 208 280
wait_for 30 setting_is gjsz yctb 1 || fail "yctb is '$(setting gjsz yctb)'"
wait_for 30 tray_icon_count_is 0 || fail "the tray icon stayed"
xdotool key ctrl+F9
wait_for 30 tray_icon_count_is 1 || fail "Ctrl+F9 did not bring the icon back"

# The timed shutdown: one minute (分框标签1 at 369, 329 opens on a release), then its tick
# at (208, 328). The countdown "关机：" comes within the minute the machine has long been up.
click_in_panel "$main" $((369 + 10)) $((329 + 8))
xdotool key ctrl+a
type_text "1"
tick 208 328
wait_for 30 setting_is gjsz qdgj 1 || fail "qdgj is '$(setting gjsz qdgj)'"
[ "$(setting gjsz qdgjsj)" = 1 ] || fail "qdgjsj is '$(setting gjsz qdgjsj)'"
wait_for 90 visible_window "^关机：" || fail "no shutdown countdown"
countdown=$(visible_window "^关机：")
# 取消 (图形按钮1 at 191, 200).
click_in_window "$countdown" $((191 + 34)) $((200 + 12))
wait_for 30 bash -c '! xdotool search --onlyvisible --name "^关机：" >/dev/null' || fail "the countdown stayed"
[ -z "$(logind_calls)" ] || fail "the login manager was called: $(logind_calls)"
tick 208 328
wait_for 30 setting_is gjsz qdgj 0 || fail "qdgj stayed on"

# From now on the reminders button asks for the password.
click_in_window "$main" $((30 + 34)) $((32 + 37))
wait_for 30 accessible_text_shown "[定时提醒]->[密码验证]" ||
    fail "the reminders button did not ask: $(accessible_texts | cut -f2 | tr '\n' '|')"
echo "settings panel: ok"
