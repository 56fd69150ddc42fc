#!/usr/bin/env bash
# Measures the game beside the bare window (bare_window.cpp), both in the same run on the same
# virtual X server:
#   start-up  launch to the first frame on screen (the program prints the moment when
#             VILKARA_REPORT_FIRST_FRAME is set), median of RUNS launches, alternating;
#   memory    peak resident set (/usr/bin/time -v) over a whole idle session;
#   idle      CPU time (/proc/PID/stat utime+stime) and context switches (every thread's
#             voluntary + involuntary, /proc/PID/task/*/status) per second over IDLE_SECONDS, with
#             the game after New Game and a 2 euro coin (clock running, Deal/Pay/Bet blinking).
#
#   bench/window/measure.sh [BUILD_DIR]     (default build/window-release; Release build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/window-release}
runs=${RUNS:-7}
idle=${IDLE_SECONDS:-30}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target vilkara bare_window >/dev/null
game=$build/src/ui/qt/vilkara
bare=$build/bench/window/bare_window
work=$(mktemp -d /tmp/vilkara-measure.XXXXXX)

display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
running=""
cleanup() {
    [ -n "$running" ] && kill "$running" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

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
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s}'
}

# Runs $2 under /usr/bin/time -v, brings it to its idle state with the keys in $3, measures
# IDLE_SECONDS, ends it and prints "cpu_ms_per_s switches_per_s peak_rss_kb".
idle_session() {
    local name=$1 program=$2 keys=$3 log=$work/$1.log pid window c0 c1 s0 s1 tick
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
    c0=$(cpu_ticks "$pid"); s0=$(switches "$pid")
    sleep "$idle"
    c1=$(cpu_ticks "$pid"); s1=$(switches "$pid")
    kill "$pid"
    wait "$running" 2>/dev/null || true
    running=""
    awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v t="$tick" -v d="$idle" \
        -v rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/$name.time")" \
        'BEGIN {printf "%.2f %.2f %d\n", c * 1000 / t / d, s / d, rss}'
}

echo "Measuring on $display ($(nproc) cores), build $build"
game_starts=()
bare_starts=()
for _ in $(seq "$runs"); do
    bare_starts+=("$(startup_ms "$bare")")
    game_starts+=("$(startup_ms "$game")")
done
game_start=$(printf '%s\n' "${game_starts[@]}" | median)
bare_start=$(printf '%s\n' "${bare_starts[@]}" | median)

read -r bare_cpu bare_sw bare_rss < <(idle_session bare "$bare" "")
read -r game_cpu game_sw game_rss < <(idle_session game "$game" "F2 e")

printf '\n%-34s %12s %12s %8s\n' "" "game" "bare" "ratio"
printf '%-34s %12s %12s %8.2f\n' "start-up to first frame, ms (median)" "$game_start" "$bare_start" \
    "$(awk -v a="$game_start" -v b="$bare_start" 'BEGIN {print a / b}')"
printf '%-34s %12s %12s %8s\n' "  every launch, ms" "${game_starts[*]}" "${bare_starts[*]}" ""
printf '%-34s %12.1f %12.1f %+7.1f MB\n' "peak RSS, MB" "$(awk -v k="$game_rss" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$bare_rss" 'BEGIN {print k / 1024}')" "$(awk -v a="$game_rss" -v b="$bare_rss" 'BEGIN {print (a - b) / 1024}')"
printf '%-34s %12s %12s %8.2f\n' "idle CPU, ms per s" "$game_cpu" "$bare_cpu" \
    "$(awk -v a="$game_cpu" -v b="$bare_cpu" 'BEGIN {print (b > 0 ? a / b : 0)}')"
printf '%-34s %12s %12s %8.2f\n' "idle context switches per s" "$game_sw" "$bare_sw" \
    "$(awk -v a="$game_sw" -v b="$bare_sw" 'BEGIN {print (b > 0 ? a / b : 0)}')"
rm -rf "$work"
