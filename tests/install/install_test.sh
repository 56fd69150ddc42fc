#!/usr/bin/env bash
# Installs the built program to a fresh prefix, checks the freedesktop layout with the
# validators, then starts the installed program under Xvfb from somewhere else entirely.
set -euo pipefail
build=$1
id=$2  # the application id, from CMake
source=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    "bin/vilkara"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/man/man6/vilkara.6"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
for px in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${px}x${px}/apps/$id.png"); done
for f in "${expected[@]}"; do
    [ -s "$prefix/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
# The Record's chart module, in the library folder the program looks in (lib, or lib/TRIPLET
# under /usr).
[ -n "$(find "$prefix/lib" -path '*/vilkara/record-chart.so' 2>/dev/null)" ] ||
    { echo "missing after install: the Record's chart module" >&2; exit 1; }
for px in 16 32 48 64 128 256; do
    size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${px}x${px}/apps/$id.png")
    [ "$size" = "${px}x${px}" ] || { echo "icon ${px}: is $size" >&2; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# The installed binary alone, from an empty folder.
bash "$source/tests/install/opens_its_window.sh" "$prefix/bin/vilkara"
