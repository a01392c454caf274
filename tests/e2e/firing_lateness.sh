#!/usr/bin/env bash
# One-off reminders due one a second apart (TAVRIN_SOAK_REMINDERS, 180 by default) among
# about 10,000 others, each opening its own web page through a stand-in opener: every page
# opens once, in its own second or after it, never before. Prints the lateness after the
# start of its second (median, 99th percentile, max), which the stand-in's own start adds to;
# a figure to read, not a pass mark, since a busy machine makes it worse.
source "$(dirname "$0")/session.sh"
TAVRIN_SEED=${TAVRIN_SEED:?path of tavrin-e2e-seed}

count=${TAVRIN_SOAK_REMINDERS:-180}
due="2024-03-05 08:00:00"
"$TAVRIN_SEED" --home "$E2E_HOME" --mix 1112 --once "$due" --count "$count" --web "soak.example" --silent ||
    fail "seeding"

mkdir -p "$E2E_DIR/bin"
# The shell's own clock, so that no further program start adds to the figure.
cat >"$E2E_DIR/bin/xdg-open" <<STANDIN
#!/usr/bin/env bash
echo "\$EPOCHREALTIME \$*" >>"$E2E_DIR/opened"
STANDIN
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

start_session
# The program's clock (and its children's) starts 30 seconds before the first due second,
# time enough to load the reminders.
FAKETIME=$(printf '%+d' $(($(date -d "$due" +%s) - $(date +%s) - 30)))
start_tavrin aa
opened_count() { [ -f "$E2E_DIR/opened" ] && wc -l <"$E2E_DIR/opened" || echo 0; }
opened_all() { [ "$(opened_count)" -ge "$count" ]; }
wait_for $((count + 120)) opened_all || fail "$(opened_count) of $count pages opened: $(cat "$E2E_DIR/tavrin.log")"
sleep 2

first=$(date -d "$due" +%s)
# Page number and lateness of each opening, by lateness.
awk -v first="$first" '{ n = split($2, parts, "/"); printf "%d %.6f\n", parts[n], $1 - (first + parts[n]) }' \
    "$E2E_DIR/opened" | sort -k2,2g >"$E2E_DIR/late"
awk -v count="$count" '
    { seen[$1]++; late[NR] = $2 }
    END {
        missed = 0
        twice = 0
        for (i = 0; i < count; i++) {
            if (!(i in seen)) missed++
            else if (seen[i] > 1) twice++
        }
        p99 = late[int(NR * 0.99 + 0.999)]
        printf "%d pages: lateness median %.3f s, p99 %.3f s, max %.3f s; missed %d, twice %d\n",
            NR, late[int((NR + 1) / 2)], p99, late[NR], missed, twice
        if (missed || twice || NR != count || late[1] < 0) exit 1
    }' "$E2E_DIR/late" || fail "lateness or count out of bounds"
