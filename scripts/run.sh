#!/usr/bin/env bash
# Installs what the program needs, builds and installs it under build/run/stage and starts it.
# With no X display it starts a virtual one (Xvfb, openbox, tint2), takes a screenshot and
# keeps the program running until Ctrl+C (or for TAVRIN_RUN_SECONDS seconds when that is set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh build
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF \
    -DTAVRIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/run -j "$(nproc)"
cmake --install build/run --prefix "$root/build/run/stage" >/dev/null
program="$root/build/run/stage/bin/tavrin"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program" "$@"
fi

# No display: run everything on a virtual one.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/tavrin-runtime.XXXXXX)
    export XDG_RUNTIME_DIR
fi
pids=()
# Stop the program first and the X server last.
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; sleep 0.2; done
    wait 2>/dev/null || true
}
trap cleanup EXIT INT TERM

Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pids+=($!)
tint2 >/dev/null 2>&1 & pids+=($!)
sleep 1
"$program" "$@" & program_pid=$!; pids+=("$program_pid")

shot="$root/build/run/screenshot.png"
sleep 3
import -display "$DISPLAY" -window root "$shot"
echo "Tavrin is running on the virtual display $DISPLAY."
echo "Screenshot of the screen: $shot"
if [ -n "${TAVRIN_RUN_SECONDS:-}" ]; then
    sleep "$TAVRIN_RUN_SECONDS"
else
    echo "Press Ctrl+C to stop."
    wait "$program_pid" || true
fi
