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

. "$here/../../scripts/lib/xvfb.sh"
start_xvfb 1280x1024

# A fresh runtime folder, so nothing of another session's accessibility bus is found.
runtime=$(mktemp -d)
XVFB_CLEANUP='rm -rf "$runtime"'
chmod 700 "$runtime"
env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS \
    XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=memory \
    dbus-run-session -- /usr/bin/python3 "$here/accessibility_test.py" "$rig"
