#!/usr/bin/env bash
# The game installed into a fresh prefix, and packed as a .deb, runs from another folder and finds
# its own assets; its menu entry is valid.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

plays() {  # plays BINARY: a short script from a folder that holds nothing of the game
    local out
    out=$(cd "$tmp" && printf 'tick\nstate\n' | "$1" --script -) || fail "$1 --script exited $?"
    grep -qx 'enter 1' <<<"$out" || fail "$1 did not start the game: $out"
    grep -qx 'state 2 held' <<<"$out" || fail "$1 is not on the title screen after a tick: $out"
}

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
plays "$tmp/prefix/bin/escape"
version=$("$tmp/prefix/bin/escape" --version | head -n 1)
[[ $version =~ ^escape\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
desktop-file-validate "$tmp/prefix/share/applications/escape.desktop" || fail "the menu entry is not valid"
for size in 16 32 48 64 128 256; do
    [[ -s $tmp/prefix/share/icons/hicolor/${size}x${size}/apps/escape.png ]] || fail "no ${size}x${size} icon"
done

# The Debian package: the SDL2 libraries and libpng among its dependencies, and a copy unpacked anywhere runs.
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null) || fail "cpack -G DEB failed"
deb=$(ls "$tmp"/escape_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16; do
    grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
dpkg-deb -x "$deb" "$tmp/unpacked"
plays "$tmp/unpacked/usr/bin/escape"
echo "installed and packaged game plays"
