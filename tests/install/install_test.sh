#!/usr/bin/env bash
# The game installed into a fresh prefix runs from another folder and finds its own assets; its
# menu entry is valid. (tests/install/package_test.sh checks the Debian package.)
# BINDIR is where the binary goes under the prefix (bin, or games in Debian's layout).
#   install_test.sh BUILD_DIR BINDIR
set -euo pipefail
build=$1 bindir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/plays.sh"
needs desktop-file-validate

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
plays "$tmp/prefix/$bindir/escape" "$tmp"
version=$("$tmp/prefix/$bindir/escape" --version | head -n 1)
[[ $version =~ ^escape\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
desktop-file-validate "$tmp"/prefix/share/applications/*.desktop || fail "the menu entry is not valid"
[[ -s $tmp/prefix/share/man/man6/escape.6.gz ]] || fail "no manual page"
# The icons have alpha: PNG colour type 6, RGBA (the byte after the IHDR's size and depth).
for size in 16 32 48 64 128 256; do
    icon=$tmp/prefix/share/icons/hicolor/${size}x${size}/apps/escape.png
    [[ -s $icon ]] || fail "no ${size}x${size} icon"
    [[ $(od -An -tu1 -j25 -N1 "$icon" | tr -d ' ') == 6 ]] || fail "the ${size}x${size} icon has no alpha"
done
grep -q '<svg ' "$tmp/prefix/share/icons/hicolor/scalable/apps/escape.svg" || fail "no scalable icon"

echo "installed game plays"
