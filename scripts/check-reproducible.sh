#!/usr/bin/env bash
# Builds each package of the last commit twice from scratch, from a clean clone, and compares the
# bytes, run by hand (a few minutes):
#
#   scripts/check-reproducible.sh WORK_DIR
#
# The second build differs from the first in everything a build should not depend on: the umask
# (077 against 022), the time zone, the locale, the folder it is built in, and SOURCE_DATE_EPOCH
# (left empty, where the first has it unset). Both the package of scripts/build-package.sh and
# the source package of scripts/build-source-package.sh (its .dsc, tarballs and .deb, built without
# the tests) are compared; each file that differs is named, and the exit code is 1. ESCAPE_JOBS
# sets the parallel jobs (by default every core).
set -euo pipefail
if (($# != 1)); then
  echo "usage: scripts/check-reproducible.sh WORK_DIR" >&2
  exit 2
fi
mkdir -p "$1"
work=$(cd "$1" && pwd)
step() { echo "check-reproducible: $*"; }
# Both builds from one clean clone of the last commit, whatever is committed meanwhile.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=$(git -C "$here" rev-parse HEAD)
source=$work/clone
rm -rf "$source"
git clone -q "$here" "$source"
git -C "$source" checkout -q --detach "$commit"
step "building $commit"
contact="Escape Test <escape-test@example.org>"
repository=https://escape.invalid/repository

build_both() {  # build_both FOLDER: both packages, under the caller's environment
  rm -rf "$1"
  mkdir -p "$1"
  bash "$source/scripts/build-package.sh" "$1/cpack" "$contact" "$repository" >"$1/cpack.log" 2>&1 ||
    { tail -n 30 "$1/cpack.log"; exit 1; }
  DEB_BUILD_OPTIONS="nocheck parallel=${ESCAPE_JOBS:-$(nproc)}" bash "$source/scripts/build-source-package.sh" "$1/dpkg" "$contact" "$repository" \
    >"$1/dpkg.log" 2>&1 || { tail -n 30 "$1/dpkg.log"; exit 1; }
}

step "first build, umask 022, UTC, C.UTF-8, SOURCE_DATE_EPOCH unset, in $work/first"
(umask 022 && unset SOURCE_DATE_EPOCH && TZ=UTC LC_ALL=C.UTF-8 build_both "$work/first")
step "second build, umask 077, UTC+9, C, SOURCE_DATE_EPOCH empty, in $work/second/elsewhere"
(umask 077 && SOURCE_DATE_EPOCH= TZ=JST-9 LC_ALL=C build_both "$work/second/elsewhere")

compared=0
differ=0
for first in "$work"/first/cpack/escape_*.deb "$work"/first/dpkg/*.{deb,dsc,tar.xz}; do
  second=$work/second/elsewhere/${first#"$work"/first/}
  compared=$((compared + 1))
  if ! cmp -s "$first" "$second"; then
    echo "check-reproducible: ${first#"$work"/first/} differs between the two builds" >&2
    differ=$((differ + 1))
  fi
done
step "$((compared - differ)) of $compared files the same bytes"
((differ == 0))
