#!/usr/bin/env bash
# The program shows its Chinese window titles under any locale: with none set (a minimal
# install), and with the POSIX one, whose encoding is ASCII. xdotool finds a window by its
# X11 title (WM_NAME), the one the C library's encoding shapes.
source "$(dirname "$0")/session.sh"
preset_setting szck szckxs 1
start_session

for PROGRAM_LOCALE in "" C POSIX; do
    start_tavrin aa
    wait_for 60 visible_window "数字时钟" ||
        fail "no clock with LC_ALL='$PROGRAM_LOCALE': $(xprop -id "$(xdotool search --class tavrin | tail -1)" WM_NAME 2>&1)"
    stop_tavrin
    wait_for 30 bash -c '! xdotool search --onlyvisible --name "数字时钟"' || fail "the clock outlived the program"
done
echo "any locale: ok"
