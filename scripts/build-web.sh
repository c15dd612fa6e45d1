#!/usr/bin/env bash
# Builds the game for the browser: build-web/dist/ then holds the page (index.html and the js,
# wasm and preloaded data that it loads, its manifest, icons and service worker), each file with
# a brotli and a gzip copy beside it. Serve that folder with
#   python3 scripts/serve-web.py build-web/dist
# (it sends the compressed copies to a browser that takes them) and open http://127.0.0.1:8000/.
#
# Everything comes from Debian: emscripten, and the source packages of freetype, SDL2 and SDL2_ttf,
# which are built once with emscripten into a prefix outside the clone and reused by later runs
# (and by CI on the same machine). Emscripten's own ports would download and are not used.
# scripts/install-deps.sh installs emscripten and adds the deb-src entries; this script changes
# nothing on the system, it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ESCAPE_JOBS:-8}  # ESCAPE_JOBS: how many compile jobs at once (8 unless set)

# Debian's emcc runs on Debian's node modules (acorn); a node from elsewhere does not see them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

command -v emcmake >/dev/null || { echo "build-web: emscripten is missing: run scripts/install-deps.sh" >&2; exit 1; }

# The source versions the cache was made for. When the archive no longer has one, the current
# version is taken instead (and gets a prefix of its own).
declare -A pinned=(
  [freetype]=2.12.1+dfsg-5+deb12u4
  [libsdl2]=2.26.5+dfsg-1
  [libsdl2-ttf]=2.20.1+dfsg-2
)
libraries=(freetype libsdl2 libsdl2-ttf)  # in build order: SDL2_ttf needs the other two
cache=${XDG_CACHE_HOME:-$HOME/.cache}/escape-web
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)

prefix_for() {  # prefix_for NAME-VERSION...
  local key="emscripten-$emscripten_version"
  for v in "$@"; do key+="_$v"; done
  echo "$cache/${key//[~:]/-}"
}

# FreeType is built with only the modules that the page's font needs (cmake/web/freetype_modules.h);
# the prefix is named after that list too.
freetype_modules=cmake/web/freetype_modules.h
modules_key=freetype-modules-$(sha256sum "$freetype_modules" | cut -c1-12)

declare -A version
for lib in "${libraries[@]}"; do version[$lib]=${pinned[$lib]}; done
versions() { for lib in "${libraries[@]}"; do echo "$lib-${version[$lib]}"; done; echo "$modules_key"; }
prefix=$(prefix_for $(versions))

# The source packages come from the deb-src entries that scripts/install-deps.sh adds.
choose_sources() {
  if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    echo "build-web: apt knows no source packages: run scripts/install-deps.sh" >&2
    exit 1
  fi
  for lib in "${libraries[@]}"; do
    local available
    available=$(apt-cache showsrc --only-source "$lib" | awk '/^Version:/ {print $2}')
    if ! grep -qxF "${pinned[$lib]}" <<<"$available"; then
      version[$lib]=$(head -n1 <<<"$available")
      echo "build-web: $lib ${pinned[$lib]} has left the archive, using ${version[$lib]}"
    fi
  done
}

configure_library() {  # configure_library SOURCE BUILD CMAKE-OPTION...
  local source=$1 build=$2
  shift 2
  emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$partial" -DCMAKE_PREFIX_PATH="$partial" -DCMAKE_FIND_ROOT_PATH="$partial" \
    "$@" >"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
  cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1
}

build_libraries() {
  work=$(mktemp -d "$cache/work.XXXXXX")
  partial="$work/prefix"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root --only-source $(for lib in "${libraries[@]}"; do echo "$lib=${version[$lib]}"; done) >/dev/null)
  echo "build-web: building freetype, SDL2 and SDL2_ttf into $prefix (SDL2's configure takes minutes)"
  cp "$freetype_modules" "$work"/freetype-*/include/freetype/config/ftmodule.h
  configure_library "$work"/freetype-*/ "$work/freetype-build" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
  configure_library "$work"/libsdl2-[0-9]*/ "$work/sdl2-build" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  configure_library "$work"/libsdl2-ttf-*/ "$work/sdl2-ttf-build" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  mv "$partial" "$prefix"
  rm -rf "$work"
  trap - EXIT
}

# simdjson, the artwork's parser, from its source package into a prefix of its own, so that the
# libraries above are not built again for it. C++, it is built with WebAssembly's exceptions, as
# the game is (the two kinds do not link together).
simdjson_version=3.0.1-1
simdjson_prefix=$(prefix_for "simdjson-$simdjson_version" wasm-exceptions)
build_simdjson() {
  work=$(mktemp -d "$cache/work.XXXXXX")
  partial="$work/prefix"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root --only-source "simdjson=$simdjson_version" >/dev/null)
  echo "build-web: building simdjson into $simdjson_prefix"
  configure_library "$work"/simdjson-*/ "$work/simdjson-build" -DSIMDJSON_ENABLE_THREADS=OFF \
    -DCMAKE_CXX_FLAGS=-fwasm-exceptions
  mv "$partial" "$simdjson_prefix"
  rm -rf "$work"
  trap - EXIT
}

mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9  # one build of the libraries at a time, however many clones ask
if [[ ! -d $prefix ]]; then
  choose_sources
  prefix=$(prefix_for $(versions))
  [[ -d $prefix ]] || build_libraries
fi
[[ -d $simdjson_prefix ]] || build_simdjson
echo "build-web: libraries from $prefix and $simdjson_prefix"

# The assets (the artwork, written by the native artwork tool from the same tables the game runs
# on, the font, and the page's icons drawn by the icon tool) come from a native build.
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build >/dev/null
cmake --build build --target artwork -j"$jobs"

# CMake keeps where it found the libraries: when they are new ones, it must look again.
libraries_used=build-web/libraries-used
if [[ -f build-web/CMakeCache.txt && "$(cat "$libraries_used" 2>/dev/null)" != "$prefix;$simdjson_prefix" ]]; then
  rm build-web/CMakeCache.txt
fi
ESCAPE_WEB_PREFIX="$prefix;$simdjson_prefix" emcmake cmake --preset web >/dev/null
echo "$prefix;$simdjson_prefix" >"$libraries_used"
cmake --build --preset web -j"$jobs"
echo "build-web: the page is in build-web/dist/"
