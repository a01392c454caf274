#!/usr/bin/env bash
# A reminder's wave file plays (on a private PulseAudio server with a null sink) from the
# pop-up's arrival until the window is closed.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

# A minute of a quiet tone: longer than the test needs.
python3 - "$E2E_DIR/tone.wav" <<'WAVE'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(8000)
    out.writeframes(b"".join(struct.pack("<h", int(3000 * math.sin(i * 0.2))) for i in range(8000 * 60)))
WAVE

due="2024-03-05 08:00:00"
"$TAVRIN_SEED" --home "$E2E_HOME" --once "$due" --title "音乐提醒" --music "$E2E_DIR/tone.wav" || fail "seeding"

# The sound server of this test alone.
mkdir -p "$E2E_DIR/pulse"
PULSE_SERVER="unix:$E2E_DIR/pulse/native"
export PULSE_SERVER
HOME="$E2E_DIR/pulse" PULSE_RUNTIME_PATH="$E2E_DIR/pulse" DBUS_SESSION_BUS_ADDRESS= \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=tavrin_null" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$E2E_DIR/pulse/native" \
    >"$E2E_DIR/pulseaudio.log" 2>&1 &
_session_pids+=($!)
wait_for 60 pactl info || fail "the sound server did not start"

playing() {
    LC_ALL=C pactl list sink-inputs | grep -q "Corked: no"
}

start_session
FAKETIME=$(printf '%+d' $(($(date -d "$due" +%s) - $(date +%s) - 15)))
start_tavrin aa

wait_for 60 visible_window "^提醒：" || fail "no pop-up"
popup=$(visible_window "^提醒：")
wait_for 60 playing || fail "the music does not play"
# 关闭按钮 at (447, 3), 30 × 18.
click_in_window "$popup" 462 12
wait_for 30 eval '! visible_window "^提醒："' || fail "the pop-up stayed open"
wait_for 30 eval '! playing' || fail "the music plays on after the window closed"
echo "popup music: ok"
