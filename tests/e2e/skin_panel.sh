#!/usr/bin/env bash
# The skin panel: choosing the second plain colour (teal) repaints the main window's
# background from the first (blue), writes cstp 2 and bjtp 0, leaves the reminder list
# filled, and the next start shows the same background.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}
"$TAVRIN_SEED" --home "$E2E_HOME" --reminder "2030-06-03 09:00:00|周会议|议程" || fail "seeding"

# A point of the main window's own background: in the title bar, right of the title and
# left of the title-bar buttons, away from the panel area.
spot_x=700
spot_y=16

# The colour of a point of a window as "r g b", from a picture of it taken twice alike
# (a window being painted anew gives two different ones).
pixel() {
    local a b
    import -window "$1" "$E2E_DIR/a.png" 2>/dev/null && import -window "$1" "$E2E_DIR/b.png" 2>/dev/null || return 1
    a=$(convert "$E2E_DIR/a.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:) &&
        b=$(convert "$E2E_DIR/b.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:) &&
        [ -n "$a" ] && [ "$a" = "$b" ] && echo "$a"
}
background() { pixel "$main" "$spot_x" "$spot_y"; }
# Blue (the first plain colour) has more blue than green; teal (the second) more green.
bluish() { local r g b; read -r r g b <<<"$1"; ((b > g + 20)); }
tealish() { local r g b; read -r r g b <<<"$1"; ((g > b + 10 && g > r + 30)); }
is_blue() { bluish "$(background)"; }
is_teal() { tealish "$(background)"; }
background_is() { [ "$(background)" = "$1" ]; }

start_session
preset_setting txtips cdtips81 0
# The list in single lines, as the row place below assumes.
preset_setting gjsz lbys 0
# A stale picture choice, which choosing a plain colour sets back to 0.
preset_setting pf bjtp 3
# Not a festival day: the festival background would cover the plain colour.
day="@2024-03-05 09:00:00"
FAKETIME=$day start_tavrin aa
main=$(show_main_window)
wait_for 30 is_blue || fail "the first plain colour is not blue: $(background)"
before=$(background)
[ "$(setting pf cstp)" = 1 ] || fail "cstp is '$(setting pf cstp)' at the start"

# 皮肤按钮 (943, 3) shows the panel; the second thumbnail's frame lies at (320, 180), 220 × 160.
# The panel may come a moment after the button: the thumbnail is clicked until the choice
# is written.
click_in_window "$main" $((943 + 15)) $((3 + 9))
chosen=""
for ((tries = 0; tries < 20; tries++)); do
    click_in_panel "$main" $((320 + 110)) $((180 + 80))
    if wait_for 3 setting_is pf cstp 2; then chosen=yes; break; fi
done
[ -n "$chosen" ] || fail "cstp is '$(setting pf cstp)' after choosing the second colour"
[ "$(setting pf bjtp)" = 0 ] || fail "bjtp is '$(setting pf bjtp)' after choosing a plain colour"
wait_for 60 is_teal || fail "the background stayed $(background) (was $before)"
after=$(background)

# The panels were painted anew with their lists refilled: the reminder list (定时提醒按钮 at
# 30, 32) shows its reminder's title (the first row below the 27 px header, the title cell
# at 460).
click_in_window "$main" $((30 + 34)) $((32 + 37))
wait_for 30 text_in_area "$main" 240 19 $((2 + 464)) $((116 + 27 + 4)) ||
    fail "the reminder list lost its reminder with the new skin"

# The next start shows the chosen colour and keeps both settings.
stop_tavrin
FAKETIME=$day start_tavrin aa
main=$(show_main_window)
wait_for 30 background_is "$after" ||
    fail "after the restart the background is $(background), was $after"
[ "$(setting pf cstp)" = 2 ] && [ "$(setting pf bjtp)" = 0 ] ||
    fail "after the restart cstp is '$(setting pf cstp)', bjtp '$(setting pf bjtp)'"
echo "skin panel: ok"
