#!/usr/bin/env bash
# Shared by the whole-program tests: a private X display with a window manager and a tray
# host, a private program home, and small helpers to drive and inspect the real program.
# Source it, then call start_session; everything ends when the test script exits.
set -euo pipefail

# The tools here (xdotool, grep, awk) and the program see Chinese text as UTF-8 whatever
# the caller's locale; start_tavrin can give the program another one.
unset LANGUAGE
export LC_ALL=C.UTF-8 LANG=C.UTF-8

TAVRIN=${TAVRIN:?path of the tavrin program}
E2E_DIR=$(mktemp -d /tmp/tavrin-e2e.XXXXXX)
E2E_HOME="$E2E_DIR/home"
mkdir -p "$E2E_HOME"
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$E2E_DIR/config"
export HOME="$E2E_DIR/user"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
_session_pids=()

end_session() {
    local p
    for p in "${_session_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$E2E_DIR"/*.log; do
        [ -s "$log" ] || continue
        echo "-- $(basename "$log" .log):" >&2
        cat "$log" >&2
    done
    exit 1
}

# Waits up to $1 seconds of wall-clock time for the command after it to succeed. The limits
# are for a busy machine: a wait ends as soon as its condition holds.
wait_for() {
    local deadline=$((EPOCHSECONDS + $1))
    shift
    while true; do
        if "$@" >/dev/null 2>&1; then return 0; fi
        ((EPOCHSECONDS < deadline)) || return 1
        sleep 0.1
    done
}

start_session() {
    # Xvfb picks a free display itself and names it on fd 3: tests running side by side never
    # share one. Without -noreset it would reset, and refuse the window manager and the tray
    # host for a moment, when its first client (the xdpyinfo below) leaves.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$E2E_DIR/display" >/dev/null 2>&1 &
    _session_pids+=($!)
    wait_for 60 grep -q '[0-9]' "$E2E_DIR/display" || fail "Xvfb did not start"
    export DISPLAY=":$(tr -dc '0-9' <"$E2E_DIR/display")"
    wait_for 60 xdpyinfo || fail "Xvfb does not answer on $DISPLAY"
    openbox >"$E2E_DIR/openbox.log" 2>&1 &
    _session_pids+=($!)
    start_tray_host
    start_system_bus
}

# The program's system bus is a private one with a stand-in login manager that records the
# power and session calls in $E2E_DIR/logind.calls and carries none of them out.
start_system_bus() {
    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$E2E_DIR/system-bus.pid") ||
        fail "no private system bus"
    _session_pids+=("$(cat "$E2E_DIR/system-bus.pid")")
    export DBUS_SYSTEM_BUS_ADDRESS=$address
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/standin_logind.py" "$E2E_DIR/logind.calls" \
        >"$E2E_DIR/logind.log" 2>&1 &
    _session_pids+=($!)
    wait_for 60 test -e "$E2E_DIR/logind.calls.ready" || fail "the stand-in login manager did not start"
}

# The power and session calls the program made, one a line.
logind_calls() {
    cat "$E2E_DIR/logind.calls"
}

# A session bus with the accessibility bus on it, so that accessible_texts can read the
# program's labels as a screen reader would. Call it before start_tavrin.
start_accessibility() {
    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$E2E_DIR/dbus.pid") ||
        fail "no session bus"
    _session_pids+=("$(cat "$E2E_DIR/dbus.pid")")
    export DBUS_SESSION_BUS_ADDRESS=$address QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
    _session_pids+=($!)
    wait_for 60 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
        fail "the accessibility bus did not start"
}

# The role and text of every showing object of the program, a line each.
accessible_texts() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible_texts.py" tavrin 2>/dev/null
}

# Whether a showing object of the program carries exactly this text.
accessible_text_shown() {
    accessible_texts | cut -f2- | grep -qxF -- "$1"
}

# Starts tint2 and waits for its panel.
start_tray_host() {
    tint2 >>"$E2E_DIR/tint2.log" 2>&1 &
    TRAY_HOST_PID=$!
    _session_pids+=("$TRAY_HOST_PID")
    wait_for 60 xdotool search --class tint2 ||
        fail "tint2 did not start$(kill -0 "$TRAY_HOST_PID" 2>/dev/null || echo ' (it ended)')"
}

# Runs a command with the clock libfaketime gives it ($1 in its syntax: "@2024-03-05 07:59:55",
# "+30", "+0 x0.2"). The library itself rather than the faketime command: the command would
# stand between the test and the program (a kill ends only the command), and when killed it
# leaves a semaphore behind that a later process with its pid cannot create again.
at_time() {
    local run
    at_time_command run "$1"
    "${run[@]}" "${@:2}"
}

# Fills the array named $1 with the words that run a command at the clock $2 (see at_time).
at_time_command() {
    local -n words=$1
    local library
    library=$(compgen -G "/usr/lib/*/faketime/libfaketime.so.1" | head -1) || fail "no libfaketime"
    words=(env LD_PRELOAD="$library" FAKETIME="$2")
}

# Starts the program in the background with the test's home; extra words are its arguments.
# Set FAKETIME (e.g. "@2024-03-05 07:59:55") to run it at a chosen wall-clock time.
# Set PROGRAM_LOCALE to run it without the locale variables ("") or with LC_ALL set to it.
start_tavrin() {
    local run=()
    if [ -n "${PROGRAM_LOCALE+set}" ]; then
        run=(env -u LANG -u LC_ALL -u LC_CTYPE -u LC_MESSAGES)
        [ -z "$PROGRAM_LOCALE" ] || run+=("LC_ALL=$PROGRAM_LOCALE")
    fi
    if [ -n "${FAKETIME:-}" ]; then
        local clock
        at_time_command clock "$FAKETIME"
        run=("${clock[@]}" "${run[@]}")
    fi
    "${run[@]}" "$TAVRIN" --home "$E2E_HOME" "$@" >"$E2E_DIR/tavrin.log" 2>&1 &
    TAVRIN_PID=$!
    _session_pids+=("$TAVRIN_PID")
}

# Stops the program started last and waits for its end.
stop_tavrin() {
    kill "$TAVRIN_PID" 2>/dev/null || true
    wait "$TAVRIN_PID" 2>/dev/null || true
}

# The value of a key in the test home's config.ini.
setting() {
    awk -F= -v section="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == section) }
        inside && $1 == key { sub(/^[^=]*=/, ""); print; exit }' "$E2E_HOME/config.ini" 2>/dev/null
}

# The whole window tree. xwininfo gives up when a window goes away while it walks the tree
# (a menu closing, say): then it asks again.
window_tree() {
    local tree attempt
    for ((attempt = 0; attempt < 50; attempt++)); do
        if tree=$(xwininfo -root -tree 2>/dev/null); then
            printf '%s\n' "$tree"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Number of tray icons of the program that tint2 has embedded (the icon window bears the
# program's name; its other windows bear their titles).
tray_icon_count() {
    window_tree | grep -c '"tavrin": ("tavrin" "tavrin")' || true
}

# True when the value of a setting is as expected (for wait_for).
setting_is() {
    [ "$(setting "$1" "$2")" = "$3" ]
}

tray_icon_count_is() {
    [ "$(tray_icon_count)" -eq "$1" ]
}

# The id of the first visible window whose title matches, or failure.
visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | awk 'NR == 1' | grep .
}

# Left, top, width and height of a window on the screen.
window_geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
        END { print x, y, w, h }'
}

# Clicks a point of the screen with a button (1 left, 3 right). No --sync: xdotool waits
# long for a move when the pointer is there already.
click_at() {
    xdotool mousemove "$1" "$2" sleep 0.2 click "${3:-1}"
}

# Clicks a point given relative to a window's top-left corner.
click_in_window() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    click_at $((x + $2)) $((y + $3)) "${4:-1}"
}

# The tray icon window tint2 embedded for the program.
tray_icon_window() {
    window_tree | awk '/"tavrin": \("tavrin" "tavrin"\)/ && !found { print $1; found = 1 }' | grep .
}

# True while one of the program's menus is open: a window of the program that the window
# manager leaves alone, belongs to another and is no tooltip.
menu_open() {
    local id properties
    for id in $(xdotool search --onlyvisible --class tavrin 2>/dev/null); do
        properties=$(xprop -id "$id" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR 2>/dev/null) || continue
        [[ $properties == *"WM_TRANSIENT_FOR(WINDOW)"* && $properties != *TOOLTIP* ]] || continue
        [[ $(xwininfo -id "$id" 2>/dev/null) == *"Override Redirect State: yes"* ]] && return 0
    done
    return 1
}

no_menu_open() {
    ! menu_open
}

# Right-clicks the tray icon and waits for the menu (and for any menu before it to close).
open_tray_menu() {
    local icon x y w h attempt
    wait_for 30 no_menu_open || fail "a menu stayed open"
    for attempt in 1 2; do
        wait_for 30 tray_icon_window || fail "no tray icon to click"
        icon=$(tray_icon_window)
        read -r x y w h < <(window_geometry "$icon")
        click_at $((x + w / 2)) $((y + h / 2)) 3
        wait_for 30 menu_open && return 0
    done
    fail "the tray menu did not open"
}

# Chooses the n-th item (separators not counted) of the open menu with the keyboard.
choose_menu_item() {
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

# True while the program runs.
tavrin_running() {
    kill -0 "$TAVRIN_PID" 2>/dev/null
}

# Writes a key into the test home's config.ini before the program starts.
preset_setting() {
    local file="$E2E_HOME/config.ini"
    touch "$file"
    if ! grep -qx "\[$1\]" "$file"; then printf '[%s]\n' "$1" >>"$file"; fi
    sed -i "/^\[$1\]\$/a $2=$3" "$file"
}

# The window that has the keyboard focus, as the window manager reports it.
active_window() {
    xdotool getactivewindow 2>/dev/null
}

active_window_is() {
    [ "$(active_window)" = "$1" ]
}

# True once the window manager has taken the window on (it sets WM_STATE then).
window_managed() {
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}

# The window's _NET_WM_STATE atoms, one line.
window_states() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null
}

# The number of colours in a rectangle of a window (width, height, left, top in the window):
# one or two for an empty cell of a drawn list, many where text is drawn.
window_area_colours() {
    local shot
    shot=$(mktemp "$E2E_DIR/shot.XXXXXX.png")
    import -window "$1" "$shot" 2>/dev/null &&
        convert "$shot" -crop "$2x$3+$4+$5" +repage -format %k info: 2>/dev/null
    rm -f "$shot"
}

# Whether a drawn text shows in that rectangle of a window.
text_in_area() {
    local colours
    colours=$(window_area_colours "$@") && ((colours > 8))
}

# The main window: titled "Tavrin", or "Tavrin (已登录)" once logged in.
main_window() {
    visible_window '^Tavrin( \(已登录\))?$'
}

# Pastes a text into the focused box: xdotool types Chinese characters unreliably, so the
# text goes through the clipboard, held by a helper until the session ends.
paste_text() {
    local out
    out=$(mktemp "$E2E_DIR/clipboard.XXXXXX")
    QT_QPA_PLATFORM=xcb "${TAVRIN_CLIPBOARD:?path of tavrin-e2e-clipboard}" "$1" >"$out" 2>&1 &
    _session_pids+=($!)
    wait_for 30 grep -q ready "$out" || fail "cannot hold the clipboard"
    xdotool key ctrl+v
}

# Types into the focused window as a user would.
type_text() {
    xdotool type --delay 20 -- "$1"
}

# Shows the main window with a left click on the tray icon and prints its id.
show_main_window() {
    local icon x y w h
    wait_for 60 tray_icon_window || fail "no tray icon"
    icon=$(tray_icon_window)
    read -r x y w h < <(window_geometry "$icon")
    click_at $((x + w / 2)) $((y + h / 2)) 1
    wait_for 30 main_window || fail "the tray did not show the main window"
    main_window
}

# A point of the main window's panel area (which starts at 2, 116), clicked.
click_in_panel() {
    click_in_window "$1" $((2 + $2)) $((116 + $3))
}

no_message_open() {
    ! visible_window "^提示：$" >/dev/null
}

# Answers the open message or question with Return. Another may follow at once, so the
# wait is for this window to go, not for every message.
answer_message() {
    wait_for 30 visible_window "^提示：$" || fail "no message to answer"
    local message
    message=$(visible_window "^提示：$")
    wait_for 30 active_window_is "$message" || fail "the message did not take the keyboard"
    xdotool key Return
    wait_for 30 bash -c "! xdotool search --onlyvisible --name '^提示：\$' | grep -qx $message" ||
        fail "the message stayed"
}

# Answers the open message window with Return and waits until no message is open.
dismiss_message() {
    answer_message
    wait_for 30 no_message_open || fail "a message stayed"
}
