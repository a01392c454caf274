#!/usr/bin/env bash
# A manual start shows the main window with the menu tip; the menu button takes the tip
# away for good and its menu writes the list font size and style; minimising hides the
# window behind the notice and the tray brings it back.
source "$(dirname "$0")/session.sh"
start_session
start_tavrin

wait_for 120 main_window || fail "no main window"
main=$(main_window)
read -r x y w h < <(window_geometry "$main")
[ "$w" = 1100 ] && [ "$h" = 728 ] || fail "main window is ${w}x$h"
((y >= 0)) || fail "main window top at $y"
[ "$(setting txtips cdtips81)" = 1 ] || fail "cdtips81 is '$(setting txtips cdtips81)' on a first start"

# The menu button (菜单按钮 at 974, 3): the tip goes, the menu opens.
click_in_window "$main" $((974 + 15)) $((3 + 9))
wait_for 30 setting_is txtips cdtips81 0 || fail "the menu button left the tip on"
wait_for 30 menu_open || fail "no menu"
# Items: 1 显示今日提醒窗口, 2 列表字体大小, 3 列表样式, 4 数字时钟, 5 关于, 6 退出登录.
xdotool key Down Down Right Return
wait_for 30 setting_is gjsz lbztdx 9 || fail "lbztdx is '$(setting gjsz lbztdx)' after 9"

wait_for 30 no_menu_open || fail "the menu stayed open"
click_in_window "$main" $((974 + 15)) $((3 + 9))
wait_for 30 menu_open || fail "no menu the second time"
xdotool key Down Down Down Right Return
wait_for 30 setting_is gjsz lbys 1 || fail "lbys is '$(setting gjsz lbys)' after 多行显示"

wait_for 30 no_menu_open || fail "the menu stayed open"
click_in_window "$main" $((974 + 15)) $((3 + 9))
wait_for 30 menu_open || fail "no menu the third time"
xdotool key Down Down Down Right Down Return
wait_for 30 setting_is gjsz lbys 0 || fail "lbys is '$(setting gjsz lbys)' after 单行显示"

# Minimise (最小化按钮1 at 1036, 3): the window goes, the notice comes.
wait_for 30 no_menu_open || fail "the menu stayed open"
click_in_window "$main" $((1036 + 15)) $((3 + 9))
wait_for 30 visible_window "^提示：$" || fail "no minimised notice"
wait_for 30 bash -c "! xdotool search --onlyvisible --name '^Tavrin\$' >/dev/null" || fail "the window stayed"

# A left click on the tray icon brings it back.
icon=$(tray_icon_window) || fail "no tray icon"
read -r x y w h < <(window_geometry "$icon")
click_at $((x + w / 2)) $((y + h / 2)) 1
wait_for 30 main_window || fail "the tray did not bring the window back"

# The tip stays away at the next start.
stop_tavrin
start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
[ "$(setting txtips cdtips81)" = 0 ] || fail "cdtips81 is '$(setting txtips cdtips81)' after a restart"
echo "main window: ok"
