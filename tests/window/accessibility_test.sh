#!/usr/bin/env bash
# Runs the AT-SPI test: a private X server (Xvfb), a private D-Bus session (dbus-run-session,
# which starts the accessibility bus on demand), and the Python client against the rig.
#
#   accessibility_test.sh RIG
#
# Exits 77 (skipped) only when no D-Bus session can be started here.
set -euo pipefail
rig=$1
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v dbus-run-session >/dev/null || ! dbus-run-session -- true 2>/dev/null; then
    echo "SKIPPED: no D-Bus session bus can be started here (dbus-run-session)" >&2
    exit 77
fi

display=""
for n in $(seq 150 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    kill -0 $xvfb 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done

# A fresh runtime folder, so nothing of another session's accessibility bus is found.
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$display" \
    XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 \
    dbus-run-session -- /usr/bin/python3 "$here/accessibility_test.py" "$rig"
