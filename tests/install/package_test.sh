#!/usr/bin/env bash
# The Debian package as a distributor would check it: built by scripts/build-package.sh with a
# test maintainer, it has no lintian tag at all (pedantic, infos included); its metainfo, menu
# entry and manual page pass their validators without a word, the page tells of every option;
# help2man makes a page with a SYNOPSIS of --help; its dependencies are the libraries it links
# and the font's package; its files are 0644 and 0755 and a second packing of the same build
# under umask 077 gives the same bytes; the unpacked game plays. A build with no maintainer
# refuses to pack and says why.
# The package is for the build's architecture (a cross build gives its toolchain as an option).
#   package_test.sh SOURCE_DIR BUILD_DIR DEB_ARCH [CMAKE_OPTION...]
set -euo pipefail
source_dir=$1 build=$2 arch=$3
shift 3
source "$(dirname "${BASH_SOURCE[0]}")/plays.sh"
# Set empty, it means none (the package is then dated from the changelog); groff refuses it so.
[[ -n ${SOURCE_DATE_EPOCH:-} ]] || unset SOURCE_DATE_EPOCH
needs lintian appstreamcli desktop-file-validate groff help2man dpkg-deb readelf
package_build=$build/package
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The package of this commit, with the main build's tools.
build_package() {
  DEB_HOST_ARCH=$arch bash "$source_dir/scripts/build-package.sh" "$package_build" "Escape Test <escape-test@example.org>" \
    https://escape.invalid/repository -DESCAPE_HOST_TOOLS="$build/escape-host-tools.cmake" "$@"
}
build_package "$@" >"$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log"; fail "the package did not build"; }
deb=$(ls "$package_build"/escape_*_"$arch".deb) || fail "no escape_*_$arch.deb in $package_build"
[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] || fail "the package says Architecture: $(dpkg-deb -f "$deb" Architecture)"

dpkg-deb -x "$deb" "$tmp/root"

# lintian's spelling check reads every run of letters in a binary, machine code included, and now
# and then finds a misspelling there (it once read "wtH" in the instructions). A spelling tag whose
# word is in none of the binary's strings (.rodata) is such a false alarm; one that is in them is
# a typo a player could read, and fails.
machine_code_only() {  # machine_code_only "TAG LINE"
  [[ $1 =~ ^[EWIPX]:\ [^:]+:\ spelling-error-in-binary\ ([^ ]+)\ .*\[(.+)\]$ ]] || return 1
  ! readelf -p .rodata "$tmp/root/${BASH_REMATCH[2]}" 2>/dev/null | grep -qF -- "${BASH_REMATCH[1]}"
}
tags=$(lintian --pedantic --display-info --fail-on none "$deb" 2>/dev/null) || fail "lintian failed: $tags"
while IFS= read -r tag; do
  [[ -z $tag ]] || machine_code_only "$tag" || fail "lintian tags: $tags"
done <<<"$tags"
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$tmp"/root/usr/share/metainfo/*.metainfo.xml)
metainfo=$tmp/root/usr/share/metainfo/$id.metainfo.xml
desktop=$tmp/root/usr/share/applications/$id.desktop
[[ -f $metainfo && -f $desktop ]] || fail "no metainfo and desktop file named after the id '$id'"
grep -qx "StartupWMClass=$id" "$desktop" || fail "the desktop file's StartupWMClass is not $id"
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $validation"
# One line, whatever mark the locale gives it: "✔ Validation was successful."
[[ $validation == *"Validation was successful." && $validation != *$'\n'* ]] || fail "appstreamcli said: $validation"
desktop_issues=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $desktop_issues ]] ||
  fail "desktop-file-validate: $desktop_issues"
man_issues=$(zcat "$tmp/root/usr/share/man/man6/escape.6.gz" | groff -man -ww -z 2>&1) && [[ -z $man_issues ]] ||
  fail "groff: $man_issues"
# The hand-written page tells of every option that --help lists.
page=$(zcat "$tmp/root/usr/share/man/man6/escape.6.gz" | sed 's/\\-/-/g')
for option in $("$tmp/root/usr/games/escape" --help | grep -oE '^ +(-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qE -- "$option([^a-z-]|$)" <<<"$page" || fail "the manual page does not tell of $option"
done
help2man --no-info --section=6 --name="escape game" "$tmp/root/usr/games/escape" >"$tmp/help2man.6" 2>&1 ||
  fail "help2man: $(cat "$tmp/help2man.6")"
grep -q '^\.SH SYNOPSIS' "$tmp/help2man.6" || fail "help2man made no SYNOPSIS of --help"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done

# Every file and folder readable by all, whatever the umask of the build.
modes=$(dpkg-deb -c "$deb" | awk '{print $1}' | sort -u | tr '\n' ' ')
[[ $modes == "-rw-r--r-- -rwxr-xr-x drwxr-xr-x lrwxrwxrwx " ]] || fail "the package's modes are $modes"

# Packed again from the same build under umask 077, in another time zone and locale, with
# SOURCE_DATE_EPOCH set empty: the same bytes. (scripts/check-reproducible.sh builds it twice
# from scratch, in two folders.)
cp "$deb" "$tmp/first.deb"
(umask 077 && SOURCE_DATE_EPOCH= TZ=JST-9 LC_ALL=C build_package "$@" >"$tmp/second.log" 2>&1) ||
  { cat "$tmp/second.log"; fail "the second packing failed"; }
cmp -s "$tmp/first.deb" "$deb" || fail "a second packing of the same build, under umask 077, gave other bytes"

plays "$tmp/root/usr/games/escape" "$tmp"

# Without a maintainer, no package, and a message that names what is missing.
if ! grep -q '^ESCAPE_PACKAGE_CONTACT:STRING=.' "$build/CMakeCache.txt"; then
    if (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$tmp/unset.log" 2>&1); then
        fail "a build with no maintainer made a package"
    fi
    grep -q 'ESCAPE_PACKAGE_CONTACT' "$tmp/unset.log" || fail "no word of ESCAPE_PACKAGE_CONTACT: $(cat "$tmp/unset.log")"
fi
echo "the package is policy-clean and plays"
