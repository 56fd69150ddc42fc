#!/usr/bin/env bash
# Starts PROGRAM on its own Xvfb from an empty folder, out of reach of the build tree, and waits
# for the game's window. Usage: opens_its_window.sh PROGRAM
set -euo pipefail
program=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
empty=$(mktemp -d)
cd "$empty"
. "$source/scripts/lib/xvfb.sh"
pid=""
XVFB_CLEANUP='[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$empty"'
start_xvfb 1280x800
# The test run may force the offscreen platform for the other tests; this one needs X.
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
wait_for_window '^Vilkara$' 30 >/dev/null || { echo "$program showed no window" >&2; exit 1; }
kill -0 "$pid" || { echo "$program ended by itself" >&2; exit 1; }
kill "$pid"
wait "$pid" || true
pid=""
echo "$program opened its window"
