#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own: with dpkg-buildflags' compiler and
# linker flags (all of its hardening, -z now among it), every file dated from the last commit
# (SOURCE_DATE_EPOCH), so that two builds of one commit give the same bytes.
#
#   scripts/build-package.sh BUILD_DIR "Name <address>" REPOSITORY_URL [CMAKE_OPTION...]
#
# The maintainer and the project's repository have no default. The package is left in BUILD_DIR.
set -euo pipefail
if (($# < 3)); then
  echo "usage: scripts/build-package.sh BUILD_DIR \"Name <address>\" REPOSITORY_URL [CMAKE_OPTION...]" >&2
  exit 2
fi
build=$1 contact=$2 repository=$3
shift 3
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$build"
build=$(cd "$build" && pwd)

# The last commit's date; outside a git checkout, the date of the changelog's latest entry.
changelog_date() { date -d "$(sed -n 's/^ -- .*  //p' "$source/packaging/changelog" | head -n 1)" +%s; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || changelog_date)}
# From the source folder, so that its path is mapped out of what the compiler writes.
eval "$(cd "$source" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake reads CXXFLAGS and LDFLAGS, not CPPFLAGS, which holds _FORTIFY_SOURCE. The build
# folder's path is mapped out too, so that a build anywhere gives the same binary.
export CXXFLAGS="$CXXFLAGS $CPPFLAGS -ffile-prefix-map=$build=build"

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DESCAPE_SANITIZED_SOAK=OFF -DESCAPE_PACKAGE_CONTACT="$contact" -DESCAPE_REPOSITORY_URL="$repository" \
  "$@" >/dev/null
cmake --build "$build" -j"${ESCAPE_JOBS:-$(nproc)}" --target escape artwork compressed_data
(cd "$build" && rm -f escape_*.deb && cpack -G DEB >/dev/null)
ls "$build"/escape_*.deb
