#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The browser build: installs what is missing (Debian's emscripten and
# chromium, the test client from npm), builds SDL2 and its add-ons from
# Debian's source packages once into a cache outside the repository, builds the
# game into build-web/ and serves it on 127.0.0.1.
#
#   scripts/web.sh build        everything up to the page in build-web/page/
#   scripts/web.sh serve        build, then serve the page on 127.0.0.1 until interrupted
#   scripts/web.sh test NATIVE  build, run the unit tests under node, then tests/web/ in headless
#                               chromium; NATIVE is the desktop program whose record the page must match
#   scripts/web.sh node-tests   only the unit tests under node
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${TT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tricktable-web}"
# Bumped whenever the libraries below are built differently, so an old cache is rebuilt.
libs_version=1
prefix="$cache/sdl-$libs_version"
build="$root/build-web"
jobs="${JOBS:-$(nproc)}"

export EMSDK_PYTHON=/usr/bin/python3
# Debian's emscripten finds its JavaScript parser only here.
export NODE_PATH=/usr/share/nodejs

say() { echo "web: $*" >&2; }

install_packages() {
  local packages=(emscripten chromium node-acorn python3-websocket dpkg-dev xz-utils cmake make)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # npm comes with the machine's node; Debian's own npm only where there is none.
  command -v npm >/dev/null 2>&1 || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "error: missing ${missing[*]} and no sudo" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The mirror the system's own Debian sources use, for the one deb-src line.
debian_mirror() {
  local uri
  uri=$(grep -hsE '^(URIs:|deb )' /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list 2>/dev/null |
        grep -v security | grep -oE 'https?://[^ ]+' | head -1 || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

# Fetches the source packages through an apt configuration of our own, so the
# system's apt lists and sources stay as they are.
fetch_sources() {
  local dir="$cache/apt" src="$cache/src" stamp="$cache/src/.fetched-$1"
  [ -f "$stamp" ] && return 0
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/sources.list.d" "$src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) bookworm main" \
    >"$dir/sources.list"
  cat >"$dir/apt.conf" <<EOF
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/sources.list.d";
Dir::State::Lists "$dir/lists";
Dir::Cache "$dir/cache";
Dir::Cache::Archives "$dir/archives";
EOF
  # As root apt would hand the download to its _apt user, who cannot write into our folders.
  [ "$(id -u)" -ne 0 ] || echo 'APT::Sandbox::User "root";' >>"$dir/apt.conf"
  say "fetching Debian's sources of $*"
  [ -f "$dir/.updated" ] || { APT_CONFIG="$dir/apt.conf" apt-get update -qq && touch "$dir/.updated"; }
  (cd "$src" && APT_CONFIG="$dir/apt.conf" apt-get source -qq "$@")
  touch "$stamp"
}

source_dir() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -1; }

# One library: configured with emscripten's CMake wrapper, built and installed into the prefix.
build_library() {
  local name="$1" dir="$2"
  shift 2
  local out="$cache/build/$name"
  say "building $name"
  emcmake cmake -S "$dir" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$out.log" 2>&1 ||
    { tail -30 "$out.log" >&2; exit 1; }
  cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 || { tail -30 "$out.log" >&2; exit 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -30 "$out.log" >&2; exit 1; }
}

build_libraries() {
  [ -f "$prefix/.built" ] && return 0
  fetch_sources libsdl2 libsdl2-ttf libsdl2-image freetype
  local started=$SECONDS
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$cache/build"
  build_library SDL2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_library freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_library SDL2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
  build_library SDL2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_INSTALL=ON
  echo "$((SECONDS - started))" >"$prefix/.build-seconds"
  touch "$prefix/.built"
  say "SDL2 and its add-ons built in $((SECONDS - started)) s into $prefix"
}

# GoogleTest for the unit tests that run under node.
build_test_library() {
  [ -f "$prefix/.googletest-built" ] && return 0
  fetch_sources googletest
  build_library googletest "$(source_dir googletest)" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON
  touch "$prefix/.googletest-built"
}

# The unit tests that need neither a process of their own nor a display, built
# for WebAssembly and run under node on the real file system.
run_node_tests() {
  build_test_library
  local out="$root/build-web-node"
  emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DTT_WEB=ON -DTT_WEB_TESTS=ON -DTT_BENCH=OFF \
    -DTT_WERROR=ON -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" ${CMAKE_FLAGS:-} >/dev/null
  cmake --build "$out" -j "$jobs" --target tt_node_tests
  say "running the unit tests under node"
  # Node 20 would fetch the .wasm as a web address.
  (cd "$out" && node --no-experimental-fetch tt_node_tests.js)
}

# The browser test client: puppeteer-core from npm, pinned by the committed lock file.
install_client() {
  local dir="$cache/client"
  mkdir -p "$dir"
  if ! cmp -s "$root/tests/web/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$dir/"
    say "installing the test client"
    (cd "$dir" && npm ci --silent --no-audit --no-fund --ignore-scripts)
  fi
}

build_game() {
  say "building the game for the browser"
  emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTT_WEB=ON -DTT_BENCH=OFF -DTT_WERROR=ON \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" ${CMAKE_FLAGS:-} >/dev/null
  cmake --build "$build" -j "$jobs" --target tt_page
  make_installable
}

# The page as an app a phone keeps: the manifest, the icons (painted by the
# desktop build's own art code), the build's name, and the service worker
# that keeps every file of this build in a cache named after it.
make_installable() {
  local page="$build/page" icons="${TT_ICONS:-$root/build/icons}"
  # The maskable ones, for a home screen that cuts icons to its own shape, are painted beside the theme.
  local maskable
  maskable="$(dirname "$icons")/icons-maskable"
  [ -f "$icons/512x512/apps/tricktable.png" ] && [ -f "$maskable/maskable-512.png" ] ||
    { echo "error: no icons in $icons and $maskable: build the desktop game first (make build)" >&2; exit 1; }
  mkdir -p "$page/icons"
  cp "$icons/192x192/apps/tricktable.png" "$page/icons/192.png"
  cp "$icons/512x512/apps/tricktable.png" "$page/icons/512.png"
  cp "$maskable/maskable-192.png" "$maskable/maskable-512.png" "$page/icons/"
  cp "$root/src/platform/web/page/manifest.webmanifest" "$page/"
  local files=(index.html page.js page.css tricktable.js tricktable.wasm tricktable.data manifest.webmanifest
               icons/192.png icons/512.png icons/maskable-192.png icons/maskable-512.png)
  local id
  id=$(cd "$page" && cat "${files[@]}" | sha256sum | cut -c1-16)
  printf '{"build": "%s"}\n' "$id" >"$page/build.json"
  files+=(build.json)
  local list
  list=$(printf '"./%s", ' "${files[@]}")
  list="\"./\", ${list%, }"
  sed -e "s|@BUILD@|$id|" -e "s|@FILES@|$list|" "$root/src/platform/web/page/sw.js" >"$page/sw.js"
  say "the page is build $id"
}

run_tests() {
  local native="$1"
  [ -x "$native" ] || { echo "error: the desktop program $native is not built" >&2; exit 1; }
  install_client
  say "testing the page in headless chromium"
  NODE_PATH="$cache/client/node_modules" node "$root/tests/web/run.js" "$root" "$build/page" "$native"
}

serve() {
  local port="${PORT:-8844}"
  say "serving build-web/page on 127.0.0.1 only (PORT=N chooses the port, 0 a free one); Ctrl-C stops"
  exec python3 "$root/scripts/serve-page.py" "$build/page" "$port"
}

case "${1:-build}" in
  build) install_packages; build_libraries; build_game ;;
  serve) install_packages; build_libraries; build_game; serve ;;
  test) install_packages; build_libraries; build_game; run_node_tests; run_tests "${2:?the desktop program}" ;;
  node-tests) install_packages; build_libraries; run_node_tests ;;
  *) echo "usage: $0 build|serve|test NATIVE|node-tests" >&2; exit 2 ;;
esac
