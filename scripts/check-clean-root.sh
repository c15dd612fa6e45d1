#!/usr/bin/env bash
# The source package tried as Debian tries it, run by hand as root (it takes some minutes):
#
#   scripts/check-clean-root.sh WORK_DIR
#
# 1. builds the source package of the last commit (scripts/build-source-package.sh -S);
# 2. makes a clean Debian 12 root (debootstrap --variant=minbase bookworm), installs only
#    build-essential and the package's Build-Depends, and there builds it as a normal user with
#    dpkg-buildpackage -us -uc, its tests included, printing the time taken and how many tests
#    passed and were skipped (and why);
# 3. runs the package's autopkgtest on what that built, in a second clean root.
# Everything stays in WORK_DIR (the roots are made again on every run). The mirror is the first of
# apt's own Debian sources, or ESCAPE_DEBIAN_MIRROR; ESCAPE_JOBS sets the build's parallel jobs (by
# default every core).
set -euo pipefail
if (($# != 1)); then
  echo "usage: scripts/check-clean-root.sh WORK_DIR" >&2
  exit 2
fi
((EUID == 0)) || { echo "check-clean-root.sh: debootstrap and chroot need root" >&2; exit 2; }
source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$source/scripts/install-deps.sh" --clean-root >/dev/null
mkdir -p "$1"
work=$(cd "$1" && pwd)
step() { echo "check-clean-root: $*"; }
mirror=${ESCAPE_DEBIAN_MIRROR:-$(sed -n 's/^URIs: *\([^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian}

# Whatever is mounted under WORK_DIR (a run cut short) is unmounted, deepest first, before any
# of it is removed; and nothing is removed across a mount.
unmount_all() {
  local target
  { findmnt -rn -o TARGET | grep "^$work/" || true; } | sort -r | while IFS= read -r target; do umount "$target"; done
  if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "check-clean-root: cannot unmount what is mounted under $work" >&2
    exit 1
  fi
}
trap unmount_all EXIT
unmount_all
# A root with /proc and /dev/pts and /dev/shm of its own (debootstrap made its /dev nodes), which
# Xvfb and the tests need; never the machine's /dev.
root_with_mounts() {  # root_with_mounts ROOT
  mount -t proc proc "$1/proc"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts"
  mount -t tmpfs -o mode=1777 tmpfs "$1/dev/shm"
}

step "building the source package into $work/source"
rm -rf --one-file-system "$work/source"
bash "$source/scripts/build-source-package.sh" "$work/source" "Escape Test <escape-test@example.org>" \
  https://escape.invalid/repository -S -d >"$work/source.log" 2>&1 || { tail -n 30 "$work/source.log"; exit 1; }
dsc=$(ls "$work"/source/escape_*.dsc)

step "making a clean bookworm root in $work/pristine (from $mirror)"
rm -rf --one-file-system "$work/pristine" "$work/build-root" "$work/test-root" "$work/autopkgtest"
debootstrap --variant=minbase bookworm "$work/pristine" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 30 "$work/debootstrap.log"; exit 1; }
cp -a "$work/pristine" "$work/build-root"
cp -a "$work/pristine" "$work/test-root"

root=$work/build-root
root_with_mounts "$root"
step "installing build-essential and the Build-Depends in $root"
mkdir -p "$root/build"
cp "$work"/source/escape_* "$root/build/"
chroot "$root" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq build-essential &&
  DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq /build/$(basename "$dsc")" >"$work/build-deps.log" 2>&1 ||
  { tail -n 30 "$work/build-deps.log"; exit 1; }
# A normal user, written into the root's own files: minbase has no useradd.
echo 'builder:x:1000:1000::/home/builder:/bin/sh' >>"$root/etc/passwd"
echo 'builder:x:1000:' >>"$root/etc/group"
mkdir -p "$root/home/builder"
chown -R 1000:1000 "$root/home/builder" "$root/build"

step "dpkg-buildpackage -us -uc as a normal user (the tests are in $work/build.log)"
start=$(date +%s)
chroot --userspec=1000:1000 "$root" env -i HOME=/home/builder PATH=/usr/bin:/bin LANG=C.UTF-8 \
  DEB_BUILD_OPTIONS="parallel=${ESCAPE_JOBS:-$(nproc)}" \
  sh -c "cd /build && dpkg-source -x $(basename "$dsc") escape && cd escape && dpkg-buildpackage -us -uc" \
  >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; exit 1; }
seconds=$(($(date +%s) - start))
step "built in ${seconds} s: $(grep -E '^[0-9]+% tests passed' "$work/build.log")"
# ctest lists the tests it skipped at the end; each test's output says why.
skipped=$(sed -n '/^The following tests did not run:/,/^$/p' "$work/build.log" | grep -c '(Skipped)' || true)
step "$skipped tests skipped$( ((skipped == 0)) || echo ', for:')"
grep -hoE '^[0-9]+: (SKIPPED: )?not installed: .*' "$work/build.log" | sed 's/^[0-9]*: /  /' | sort | uniq -c || true
unmount_all

step "autopkgtest in a second clean root ($work/test-root)"
changes=$(ls "$root"/build/escape_*_"$(dpkg --print-architecture)".changes)
autopkgtest --output-dir "$work/autopkgtest" "$changes" -- chroot "$work/test-root" >"$work/autopkgtest.log" 2>&1 ||
  { tail -n 40 "$work/autopkgtest.log"; exit 1; }
grep -E '^plays +' "$work/autopkgtest.log"
step "the package built in a clean root as a normal user, and its autopkgtest passed"
