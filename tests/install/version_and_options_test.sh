#!/usr/bin/env bash
# The one version number (CMake's) is the one the program, the metainfo's newest release and the
# Debian changelog give; --version and --help answer without a display; anything else the
# program does not know is refused.
set -euo pipefail
program=$1 version=$2 source=$3 id=$4
fail() { echo "$*" >&2; exit 1; }

metainfo=$(grep -o -m1 '<release version="[^"]*"' "$source/data/$id.metainfo.xml" |
           cut -d'"' -f2)
[ "$metainfo" = "$version" ] || fail "metainfo's newest release is $metainfo, CMake's version $version"
changelog=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "debian/changelog is at $changelog, CMake's version $version"

# No display of any kind for these two.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$program" --version) || fail "--version failed"
[ "$out" = "vilkara $version" ] || fail "--version printed: $out"
out=$("${nodisplay[@]}" "$program" --help) || fail "--help failed"
for want in "Usage: $program [options]" "--version" "--help-all" "vilkara(6)"; do
    grep -qF -- "$want" <<<"$out" || fail "--help lacks '$want': $out"
done

# Any other start needs a display: without one it ends with status 1 and one sentence, not the
# toolkit's abort.
if err=$("${nodisplay[@]}" timeout 30 "$program" 2>&1 >/dev/null); then
    fail "the program started without a display"
else
    status=$?
fi
[ $status -eq 1 ] || fail "without a display the program ended with status $status: $err"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "without a display the program said more than one line: $err"
grep -q "^vilkara: no display" <<<"$err" || fail "without a display the program said: $err"

# Refusals come once the toolkit has taken its own options, so these get a platform.
for args in "--fullscreen" "-x" "somefile" "-platform offscreen extra"; do
    # shellcheck disable=SC2086
    if err=$(QT_QPA_PLATFORM=offscreen timeout 30 "$program" $args 2>&1 >/dev/null); then
        fail "'vilkara $args' was accepted"
    else
        status=$?
    fi
    [ $status -eq 1 ] || fail "'vilkara $args' ended with status $status: $err"
    grep -qiE "unknown option|unexpected argument" <<<"$err" || fail "'vilkara $args' said: $err"
done
echo "version $version everywhere; --version, --help and refusals as they should be"
