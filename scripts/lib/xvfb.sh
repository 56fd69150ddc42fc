# Sourced by the scripts and tests that run the real program on a virtual X server.
#
#   start_xvfb [WIDTHxHEIGHT]       starts Xvfb on a free display, exports DISPLAY, and stops it
#                                   when the shell exits (after any command in XVFB_CLEANUP)
#   wait_for_window NAME [SECONDS]  prints the id of the first visible window whose title
#                                   matches NAME (a regular expression), or fails after SECONDS

XVFB_PID=""
XVFB_CLEANUP=""

_xvfb_cleanup() {
    if [ -n "$XVFB_CLEANUP" ]; then eval "$XVFB_CLEANUP" || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}

start_xvfb() {
    local size=${1:-1024x768} n display=""
    for n in $(seq 90 140); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            display=":$n"
            break
        fi
    done
    [ -n "$display" ] || { echo "no free X display number" >&2; return 1; }
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    trap _xvfb_cleanup EXIT
    export DISPLAY=$display
    # Ready when it answers; give up after some 2 minutes, which only a server that never
    # comes up reaches, however busy the machine.
    for _ in $(seq 2400); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb did not start on $display" >&2
    return 1
}

wait_for_window() {
    local name=$1 seconds=${2:-30} found
    if ! found=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "$name"); then
        echo "no window called $name within $seconds s" >&2
        return 1
    fi
    echo "$found" | head -n 1
}
