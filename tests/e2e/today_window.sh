#!/usr/bin/env bash
# Today's window: the tray's first item opens it at the lower right; ">" steps over the
# year's end; a double click on a row opens "提醒内容"; the strip style chosen in its menu
# comes back at the next start.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

"$TAVRIN_SEED" --home "$E2E_HOME" \
    --reminder "2024-12-30 20:00:00|年终总结|第一段\n第二段\n第三段" || fail "seeding"

today_window() { visible_window "$1" || return 1; }
# True when today's window, found by its title, is w × h.
today_size_is() {
    local id x y w h
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || return 1
    [ -n "$id" ] || return 1
    read -r x y w h < <(window_geometry "$id")
    [ "$w" = "$2" ] && [ "$h" = "$3" ]
}

start_session
FAKETIME="@2024-12-30 10:00:00"
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"

# Items: 1 显示今日提醒窗口, …
open_tray_menu
choose_menu_item 1
wait_for 30 today_window "^今天提醒$" || fail "no today's window"
today=$(today_window "^今天提醒$")
read -r x y w h < <(window_geometry "$today")
[ "$w" = 480 ] && [ "$h" = 360 ] || fail "today's window is ${w}x$h"
((x + w == 1280 - 5)) || fail "today's window right edge at $((x + w))"
((y + h <= 800 - 5 && y + h >= 800 - 5 - 100)) || fail "today's window bottom at $((y + h))"

# A double click on the first row (the list starts 83 px down, rows of 28).
read -r x y w h < <(window_geometry "$today")
xdotool mousemove $((x + 200)) $((y + 83 + 14)) sleep 0.2 click --repeat 2 --delay 80 1
wait_for 30 visible_window "^提醒内容$" || fail "no content window"

# ">" (x = 369 on the date row at y = 61): tomorrow, then the new year's first day.
click_in_window "$today" $((369 + 6)) $((61 + 8))
wait_for 30 today_window "^明天提醒$" || fail "> did not show tomorrow"
click_in_window "$today" $((369 + 6)) $((61 + 8))
wait_for 30 today_window "^2025-01-01$" || fail "> did not show 2025-01-01"

# The menu button sits left of the close button; 风格 › 滚动.
click_in_window "$today" $((480 - 3 - 30 - 15)) $((3 + 9))
wait_for 30 menu_open || fail "no menu"
# Items: 1 透明度, 2 风格 (列表, 滚动), 3 窗口置顶显示, …
xdotool key Down Down Right Down Return
wait_for 30 setting_is jtck xsfs 1 || fail "xsfs is '$(setting jtck xsfs)'"
wait_for 30 today_size_is "^2025-01-01$" 480 32 || fail "the strip is not 480x32"

stop_tavrin
sed -i "/^kjxstx=/d" "$E2E_HOME/config.ini"
preset_setting gjsz kjxstx 1
start_tavrin aa
wait_for 60 today_window "^今天提醒$" || fail "today's window did not open at the start: $(window_tree | grep tavrin)"
wait_for 30 today_size_is "^今天提醒$" 480 32 || fail "the strip style did not come back"
echo "today window: ok"
