#!/usr/bin/env bash
# Installs, from Debian's archive, what building and testing the game needs. Run as root. Every
# change to the system's package set-up is made here: the packages, and the deb-src entries from
# which scripts/build-web.sh takes the sources of the browser build's libraries.
# With --fuzz, also what the fuzzers need (clang and its sanitizer and libFuzzer runtimes); CI
# does not fuzz. With --clean-root, what scripts/check-clean-root.sh needs (debootstrap and
# autopkgtest). With --cross aarch64 or --cross armhf, also what scripts/cross-test.sh and an ARM
# package need: the foreign architecture in dpkg, Debian's cross toolchain, qemu-user registered
# with binfmt_misc (so that the tests can start the ARM binary) and the game's libraries for that
# architecture.
set -euo pipefail
step() { echo "install-deps: $*"; }
packages=(cmake g++ make nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  # the artwork's parser; cairo draws the benchmarks' peer of the software renderer
  libsimdjson-dev libcairo2-dev
  # the style check of the test command (scripts/check-format.sh)
  clang-format
  # the soak's sanitizers (g++ brings them; named for what needs them)
  libasan8 libubsan1
  # the window, its renderer and the font it draws labels in; libpng writes screenshots
  libsdl2-dev libx11-dev libsdl2-ttf-dev fonts-dejavu-core libpng-dev
  # the window's tests: a virtual X server, a pointer and keyboard driven from the test, and xwd
  # (x11-apps) to read what the window shows; netpbm cuts the window out of it for
  # scripts/make-screens.sh
  xvfb xdotool x11-apps netpbm
  # the window's test under Wayland: a headless compositor and grim to read its output, and what
  # the test's own keyboard and pointer for it are built with
  sway grim libwayland-dev libxkbcommon-dev pkg-config
  # the browser build (scripts/build-web.sh), its test in headless Chromium, and the README's way
  # of serving the page (scripts/serve-web.py); binaryen optimises the wasm, fontTools cuts the
  # page's font down, brotli and gzip write the copies that the server sends
  emscripten binaryen dpkg-dev chromium python3 python3-fonttools brotli gzip
  # installing: the menu entry check; dpkg-dev also gives cpack the libraries' package names and
  # dpkg-buildflags; the package's checks: lintian, AppStream's validator, help2man and groff
  # for the manual page, git for the date of the last commit; debhelper and xz-utils for the
  # source package (scripts/build-source-package.sh)
  desktop-file-utils lintian appstream help2man groff-base man-db git debhelper xz-utils)
cross=
case "${1:-}" in
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  # scripts/check-clean-root.sh: a clean Debian root, the source package's build and its
  # autopkgtest there
  --clean-root) packages+=(debootstrap autopkgtest) ;;
  --cross)
    case "${2:-}" in
      aarch64) cross=arm64 qemu=aarch64 ;;
      armhf) cross=armhf qemu=arm ;;
      *) echo "install-deps: --cross takes aarch64 or armhf" >&2; exit 2 ;;
    esac
    if ! dpkg --print-foreign-architectures | grep -qx "$cross"; then
      step "adding the $cross architecture to dpkg"
      dpkg --add-architecture "$cross"
    fi
    # Never libsimdjson-dev for the foreign architecture: it has no Multi-Arch field, so that
    # one would replace the native one. Its runtime library can be (the packages link it).
    packages+=(crossbuild-essential-$cross qemu-user-static binfmt-support libsimdjson14:$cross
      libsdl2-dev:$cross libx11-dev:$cross libsdl2-ttf-dev:$cross libpng-dev:$cross libgtest-dev:$cross libgmock-dev:$cross
      libwayland-dev:$cross libxkbcommon-dev:$cross
      libasan8:$cross libubsan1:$cross)
    ;;
esac
# npm comes with some builds of node, which then conflict with Debian's npm package.
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  step "installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
fi

# The browser build compiles freetype, SDL2, SDL2_ttf and simdjson from Debian's source packages:
# deb-src entries for bookworm main, added when apt knows of no source package.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
  step "adding deb-src entries for bookworm main (the sources of the browser build's libraries)"
  cat >/etc/apt/sources.list.d/escape-web-src.sources <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get update -qq
fi

# A fresh machine has binfmt_misc unmounted: without it, a test that starts the ARM binary itself
# fails to execute it.
if [[ -n $cross ]]; then
  if ! mountpoint -q /proc/sys/fs/binfmt_misc; then
    step "mounting binfmt_misc"
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  fi
  if [[ ! -e /proc/sys/fs/binfmt_misc/qemu-$qemu ]]; then
    step "registering qemu-$qemu with binfmt_misc"
    update-binfmts --enable "qemu-$qemu"
  fi
fi
