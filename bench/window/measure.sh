#!/usr/bin/env bash
# Measures the game beside the bare window (bare_window.cpp), both in the same run on the same
# virtual X server:
#   start-up  launch to the first frame on screen (the program prints the moment when
#             VILKARA_REPORT_FIRST_FRAME is set), median of RUNS launches, alternating;
#   memory    peak resident set (/usr/bin/time -v) over a whole idle session;
#   idle      CPU time (/proc/PID/stat utime+stime) and context switches per second over
#             IDLE_SECONDS, with the game after New Game and a 2 euro coin (clock running,
#             Deal/Pay/Bet blinking). Voluntary switches of every thread
#             (/proc/PID/task/*/status) are the wake-ups; involuntary ones are printed apart, as
#             they count preemptions by whatever else the machine runs. CPU ticks are 10 ms, so
#             over 30 s the CPU figure moves in steps of 0.33 ms per s.
#   Idle figures and peak memory are medians of SESSIONS alternating sessions of each program.
#
#   bench/window/measure.sh [BUILD_DIR]     (default build/window-release; Release build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/window-release}
runs=${RUNS:-7}
idle=${IDLE_SECONDS:-30}
sessions=${SESSIONS:-3}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target vilkara bare_window >/dev/null
game=$build/src/window/vilkara
bare=$build/bench/window/bare_window
work=$(mktemp -d /tmp/vilkara-measure.XXXXXX)

. scripts/lib/xvfb.sh
running=""
XVFB_CLEANUP='[ -n "$running" ] && kill "$running" 2>/dev/null'
start_xvfb 1024x768

# Waits for the program's first-frame line in $1 and prints its time stamp (ns since the epoch).
first_frame() {
    for _ in $(seq 1000); do
        if grep -q '^first-frame ' "$1" 2>/dev/null; then
            sed -n 's/^first-frame //p' "$1"
            return
        fi
        sleep 0.01
    done
    echo "no first frame in $1" >&2
    exit 1
}

startup_ms() {
    local log=$work/startup.log t0 t1
    : >"$log"
    t0=$(date +%s%N)
    VILKARA_REPORT_FIRST_FRAME=1 "$1" >"$log" 2>/dev/null &
    running=$!
    t1=$(first_frame "$log")
    kill "$running"
    wait "$running" 2>/dev/null || true
    running=""
    echo $(((t1 - t0) / 1000000))
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# CPU ticks (utime + stime) and context switches of every thread of process $1.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# One line per thread: "tid voluntary involuntary".
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" '/^voluntary_ctxt_switches/ {v = $2}
            /^nonvoluntary_ctxt_switches/ {n = $2} END {print tid, v, n}' "$task/status" 2>/dev/null
    done
}
# Switches between two snapshots, over the threads alive in both: the toolkit's pool threads
# end after 30 s idle, and a thread's count must not vanish from the sum when it does.
switch_delta() {
    awk 'NR == FNR {v[$1] = $2; n[$1] = $3; next}
         ($1 in v) {dv += $2 - v[$1]; dn += $3 - n[$1]} END {print dv + 0, dn + 0}' "$1" "$2"
}

# Runs $2 under /usr/bin/time -v, brings it to its idle state with the keys in $3, measures
# IDLE_SECONDS, ends it and prints "cpu_ms_per_s voluntary_per_s involuntary_per_s peak_rss_kb".
idle_session() {
    local name=$1 program=$2 keys=$3 log=$work/$1.log pid window c0 c1 v n tick
    VILKARA_REPORT_FIRST_FRAME=1 /usr/bin/time -v -o "$work/$name.time" "$program" >"$log" 2>/dev/null &
    running=$!
    first_frame "$log" >/dev/null
    pid=$(pgrep -P "$running")
    if [ -n "$keys" ]; then
        window=$(xdotool search --pid "$pid" --onlyvisible --name . | head -n 1)
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        # shellcheck disable=SC2086
        xdotool key --delay 150 $keys
    fi
    sleep 3  # the coin falls and the start-up settles
    tick=$(getconf CLK_TCK)
    c0=$(cpu_ticks "$pid"); thread_switches "$pid" >"$work/before"
    sleep "$idle"
    c1=$(cpu_ticks "$pid"); thread_switches "$pid" >"$work/after"
    kill "$pid"
    wait "$running" 2>/dev/null || true
    running=""
    read -r v n < <(switch_delta "$work/before" "$work/after")
    awk -v c=$((c1 - c0)) -v v="$v" -v n="$n" -v t="$tick" -v d="$idle" \
        -v rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/$name.time")" \
        'BEGIN {printf "%.2f %.2f %.2f %d\n", c * 1000 / t / d, v / d, n / d, rss}'
}

echo "Measuring on $DISPLAY ($(nproc) cores), build $build"
game_starts=()
bare_starts=()
for _ in $(seq "$runs"); do
    bare_starts+=("$(startup_ms "$bare")")
    game_starts+=("$(startup_ms "$game")")
done

for _ in $(seq "$sessions"); do
    idle_session bare "$bare" "" >>"$work/bare.idle"
    idle_session game "$game" "F2 e" >>"$work/game.idle"
done
# Column $2 of the sessions' lines, median.
figure() { awk -v col="$2" '{print $col}' "$work/$1.idle" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
row() { printf '%-38s %12s %12s %8s\n' "$1" "$2" "$3" "$4"; }

game_start=$(printf '%s\n' "${game_starts[@]}" | median)
bare_start=$(printf '%s\n' "${bare_starts[@]}" | median)
game_rss=$(figure game 4); bare_rss=$(figure bare 4)
echo
row "" game bare ratio
row "start-up to first frame, ms (median)" "$game_start" "$bare_start" "$(ratio "$game_start" "$bare_start")"
row "  every launch" "${game_starts[*]}" "${bare_starts[*]}" ""
row "peak RSS, MB" "$(awk -v k="$game_rss" 'BEGIN {printf "%.1f", k / 1024}')" \
    "$(awk -v k="$bare_rss" 'BEGIN {printf "%.1f", k / 1024}')" \
    "$(awk -v a="$game_rss" -v b="$bare_rss" 'BEGIN {printf "%+.1f MB", (a - b) / 1024}')"
row "idle CPU, ms per s" "$(figure game 1)" "$(figure bare 1)" "$(ratio "$(figure game 1)" "$(figure bare 1)")"
row "idle wake-ups (voluntary switches)/s" "$(figure game 2)" "$(figure bare 2)" \
    "$(ratio "$(figure game 2)" "$(figure bare 2)")"
row "idle involuntary switches/s" "$(figure game 3)" "$(figure bare 3)" \
    "$(ratio "$(figure game 3)" "$(figure bare 3)")"
echo
echo "idle sessions (cpu ms/s, voluntary/s, involuntary/s, peak RSS kB):"
sed 's/^/  game  /' "$work/game.idle"
sed 's/^/  bare  /' "$work/bare.idle"
rm -rf "$work"
