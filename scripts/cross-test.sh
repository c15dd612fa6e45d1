#!/usr/bin/env bash
# Builds the game for an ARM CPU with Debian's cross toolchain and runs every test under qemu-user,
# then checks that the ARM build writes the same bytes as the native one:
#   bash scripts/cross-test.sh aarch64|armhf
# It installs what it needs first (scripts/install-deps.sh --cross, as root), builds into
# build-ARCH/ and takes the native build from build/ (configuring and building it when missing).
# ESCAPE_JOBS sets the parallel jobs (by default every core).
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:-}
case $arch in
  aarch64 | armhf) ;;
  *) echo "usage: cross-test.sh aarch64|armhf" >&2; exit 2 ;;
esac
jobs=${ESCAPE_JOBS:-$(nproc)}
build=build-$arch
step() { echo "cross-test $arch: $*"; }
case $arch in
  aarch64) toolchain=$PWD/cmake/toolchains/aarch64-linux-gnu.cmake ;;
  armhf) toolchain=$PWD/cmake/toolchains/arm-linux-gnueabihf.cmake ;;
esac

step "installing the cross toolchain, qemu-user and the $arch libraries (scripts/install-deps.sh --cross $arch)"
bash scripts/install-deps.sh --cross "$arch"

# simdjson, the artwork's parser: libsimdjson-dev cannot be installed for a second architecture
# (it has no Multi-Arch field), so the version installed natively is built from its source
# package, once, into a prefix of its own outside the clone.
simdjson_version=$(dpkg-query -W -f='${Version}' libsimdjson-dev)
simdjson_prefix=${XDG_CACHE_HOME:-$HOME/.cache}/escape-cross/simdjson-${simdjson_version//[~:]/-}-$arch
if [[ ! -d $simdjson_prefix ]]; then
  step "building simdjson $simdjson_version for $arch from its source package into $simdjson_prefix"
  mkdir -p "$(dirname "$simdjson_prefix")"
  work=$(mktemp -d "$simdjson_prefix.XXXXXX")
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root --only-source "simdjson=$simdjson_version" >/dev/null)
  cmake -S "$work"/simdjson-*/ -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DSIMDJSON_DEVELOPER_MODE=OFF -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$work/log" 2>&1 &&
    cmake --build "$work/build" -j"$jobs" >>"$work/log" 2>&1 && cmake --install "$work/build" >>"$work/log" 2>&1 ||
    { tail -n 40 "$work/log"; exit 1; }
  mv "$work/prefix" "$simdjson_prefix"
  rm -rf "$work"
fi

step "configuring $build/ with cmake/toolchains/ (the build-time tools run through qemu)"
cmake --preset "$arch" -DESCAPE_WERROR=ON -DCMAKE_PREFIX_PATH="$simdjson_prefix" >/dev/null
step "building $build/"
cmake --build --preset "$arch" -j"$jobs"

step "running every test under qemu"
ctest --preset "$arch" -j"$jobs"

if [[ ! -x build/escape ]]; then
  step "building the native game in build/ to compare with"
  [[ -f build/CMakeCache.txt ]] || cmake -S . -B build >/dev/null
  cmake --build build -j"$jobs" --target escape
fi
step "comparing the artwork, a --audio WAV and the traces of the test stories with the native build's"
compared=0
differ=0
same() {  # same WHAT FILE-A FILE-B
  compared=$((compared + 1))
  if ! cmp -s "$2" "$3"; then
    echo "cross-test $arch: $1 differs from the native build's ($2, $3)" >&2
    differ=$((differ + 1))
  fi
}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
same "the artwork" build/assets/artwork.json "$build/assets/artwork.json"
for script in tests/web/stories/*.txt fuzz/corpus/script/*.txt; do
  name=$(basename "$(dirname "$script")")-$(basename "$script" .txt)
  for side in native "$arch"; do
    binary=build/escape
    [[ $side == native ]] || binary=$build/escape
    status=0
    "$binary" --script "$script" --audio "$out/$name.$side.wav" >"$out/$name.$side.trace" 2>&1 || status=$?
    echo "exit $status" >>"$out/$name.$side.trace"
  done
  same "the trace of $script" "$out/$name.native.trace" "$out/$name.$arch.trace"
  if [[ -f $out/$name.native.wav ]]; then
    same "the sound of $script" "$out/$name.native.wav" "$out/$name.$arch.wav"
  fi
done
step "$((compared - differ)) of $compared files the same bytes as the native build's"
((differ == 0))
step "every test passed under qemu, and the $arch build writes the same bytes as the native one"
