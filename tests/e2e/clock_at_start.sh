#!/usr/bin/env bash
# szckxs = 1 reopens the digital clock at start-up, at its remembered place.
source "$(dirname "$0")/session.sh"
preset_setting szck szckxs 1
preset_setting ckwz szckwzX 300
preset_setting ckwz szckwzY 200
start_session
start_tavrin aa

wait_for 60 visible_window "数字时钟" || fail "the clock did not open"
read -r x y w h < <(window_geometry "$(visible_window "数字时钟")")
[ "$w" = 119 ] && [ "$h" = 51 ] || fail "clock is ${w}x$h"
[ "$x" = 300 ] && [ "$y" = 200 ] || fail "clock at $x,$y"
[ "$(setting szck szckxs)" = 1 ] || fail "szckxs is '$(setting szck szckxs)'"
echo "clock at start: ok"
