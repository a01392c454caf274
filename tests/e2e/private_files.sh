#!/usr/bin/env bash
# A first start under umask 022 leaves the home, data/ and every file private to the user,
# tightening what was there before. Without XDG_RUNTIME_DIR, a folder another user made
# first in the temporary folder under the name an older version used does not stop it.
source "$(dirname "$0")/session.sh"
start_session

umask 022
chmod 755 "$E2E_HOME"
preset_setting gjsz lbys 1
chmod 644 "$E2E_HOME/config.ini"

unset XDG_RUNTIME_DIR
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$TMPDIR"
foreign="$TMPDIR/tavrin-$(id -u)"
mkdir -m 755 "$foreign"
if [ "$(id -u)" = 0 ]; then
    chown nobody: "$foreign"
else
    echo "not root: the folder in the temporary folder is the user's own"
fi

start_tavrin aa
wait_for 60 tray_icon_count_is 1 || fail "tray icons: $(tray_icon_count)"
data_files() { [ "$(find "$E2E_HOME/data" -name '*.dat' | wc -l)" -eq 3 ]; }
wait_for 60 data_files || fail "data files: $(ls -A "$E2E_HOME/data")"

[ "$(stat -c %a "$E2E_HOME")" = 700 ] || fail "home is $(stat -c %a "$E2E_HOME")"
[ "$(stat -c %a "$E2E_HOME/data")" = 700 ] || fail "data/ is $(stat -c %a "$E2E_HOME/data")"
open=$(find "$E2E_HOME" \( -type f -o -type d \) -perm /077 -printf '%m %p\n')
[ -z "$open" ] || fail "open to others: $open"
[ "$(setting gjsz lbys)" = 1 ] || fail "config.ini lost its content: $(cat "$E2E_HOME/config.ini")"
[ -z "$(ls -A "$foreign")" ] || fail "the other user's folder was used: $(ls -A "$foreign")"

status=0
timeout 60 "$TAVRIN" --home "$E2E_HOME" >"$E2E_DIR/second.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "second start ended with $status"
tavrin_running || fail "the first copy ended"
echo "private files: ok"
