#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own: with dpkg-buildflags' compiler and
# linker flags (all of its hardening, -z now among it), in Debian's layout for a game, every file
# dated from the last commit (SOURCE_DATE_EPOCH) and given its mode whatever the umask, so that
# two builds of one commit give the same bytes.
#
#   scripts/build-package.sh BUILD_DIR "Name <address>" REPOSITORY_URL [ARCH] [CMAKE_OPTION...]
#
# The maintainer and the project's repository have no default. ARCH is arm64 or armhf for a
# package for that machine, built with Debian's cross toolchain (scripts/install-deps.sh --cross
# installs it); by default the package is for this machine. The package is left in BUILD_DIR.
set -euo pipefail
if (($# < 3)); then
  echo "usage: scripts/build-package.sh BUILD_DIR \"Name <address>\" REPOSITORY_URL [arm64|armhf] [CMAKE_OPTION...]" >&2
  exit 2
fi
build=$1 contact=$2 repository=$3
shift 3
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cross=()
case "${1:-}" in
  arm64) cross=(-DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/aarch64-linux-gnu.cmake"); shift ;;
  armhf) cross=(-DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/arm-linux-gnueabihf.cmake"); shift ;;
  -* | "") ;;
  *) echo "build-package.sh: ARCH is arm64 or armhf, not '$1'" >&2; exit 2 ;;
esac
# Whatever the caller's umask, the folders and archives the build makes are readable by all.
umask 022
mkdir -p "$build"
build=$(cd "$build" && pwd)

# The last commit's date; outside a git checkout (or where it is set empty) the package's files
# take the date of the changelog's latest entry (packaging/cpack_staging.cmake).
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || true)}
[[ -n $SOURCE_DATE_EPOCH ]] || unset SOURCE_DATE_EPOCH
# From the source folder, so that its path is mapped out of what the compiler writes.
eval "$(cd "$source" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake reads CXXFLAGS and LDFLAGS, not CPPFLAGS, which holds _FORTIFY_SOURCE. The build
# folder's path is mapped out too, so that a build anywhere gives the same binary.
export CXXFLAGS="$CXXFLAGS $CPPFLAGS -ffile-prefix-map=$build=build"

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DESCAPE_TESTS=OFF -DESCAPE_DEBIAN_LAYOUT=ON -DESCAPE_PACKAGE_CONTACT="$contact" \
  -DESCAPE_REPOSITORY_URL="$repository" "${cross[@]}" "$@" >/dev/null
cmake --build "$build" -j"${ESCAPE_JOBS:-$(nproc)}" --target escape artwork compressed_data
(cd "$build" && rm -f escape_*.deb && cpack -G DEB >/dev/null)
ls "$build"/escape_*.deb
