#!/usr/bin/env bash
# Builds the Debian package (scripts/package, which fails on any lintian error or warning),
# unpacks it into a temporary folder and checks that everything is where Debian puts it, that
# the desktop entry, metainfo and manual page are sound, and that the unpacked program opens its
# window. Nothing is installed into the system.
set -euo pipefail
source=$1 version=$2 id=$3  # the version and the application id, from CMake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

"$source/scripts/package" "$work/out"
# The package is built with Debian's flags (-O2, _FORTIFY_SOURCE and the rest of hardening=+all)
# and warnings not fatal; the code must still draw no compiler warning there.
log=$work/out/build.log
! grep -qE -- ' -Werror( |$)' "$log" || fail "the package build treats warnings as errors"
grep -q -- '-D_FORTIFY_SOURCE=2' "$log" || fail "the package build log shows no Debian hardening flags"
warned=$(grep -E '(warning|error): .*\[-W' "$log" || true)
[ -z "$warned" ] || fail "the package build warns: $warned"
deb=$work/out/vilkara_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
[ -f "$deb" ] || fail "no package at $deb"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version: $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "section: $(dpkg-deb -f "$deb" Section)"
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks Qt: $(dpkg-deb -f "$deb" Depends)"
# The Record's chart module brings Qt Charts in.
grep -q 'libqt6charts6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks Qt Charts: $(dpkg-deb -f "$deb" Depends)"

root=$work/root
dpkg-deb -x "$deb" "$root"
expected=(
    "usr/games/vilkara"
    "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vilkara/record-chart.so"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/man/man6/vilkara.6.gz"
    "usr/share/doc/vilkara/copyright"
    "usr/share/doc/vilkara/changelog.gz"
)
for px in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${px}x${px}/apps/$id.png"); done
for f in "${expected[@]}"; do
    [ -s "$root/$f" ] || fail "missing in the package: $f"
done
[ -x "$root/usr/games/vilkara" ] || fail "usr/games/vilkara is not executable"
[ ! -e "$root/usr/bin" ] || fail "the package has usr/bin: $(ls "$root/usr/bin")"
grep -q '^License: GPL-3+' "$root/usr/share/doc/vilkara/copyright" || fail "copyright names no GPL-3+"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

# The manual page renders without a complaint from man or groff.
page=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/vilkara.6.gz" 2>"$work/man.err")
[ ! -s "$work/man.err" ] || fail "man warns: $(cat "$work/man.err")"
grep -q 'vilkara - a coin-operated joker-poker machine' <<<"$page" || fail "manual page: $page"

out=$(env -u DISPLAY "$root/usr/games/vilkara" --version)
[ "$out" = "vilkara $version" ] || fail "the unpacked program's --version: $out"
bash "$source/tests/install/opens_its_window.sh" "$root/usr/games/vilkara"
