#!/usr/bin/env bash
# The game in the browser. tools/web.sh builds it into build-web/site/;
#   --serve [PORT]  then serves that folder on 127.0.0.1 and prints the address;
#   --test          then plays it in headless Chromium (tests/web), also against the desktop
#                   build's torsigrid-services (build/, or $TORSIGRID_SERVICES);
#   --libs          only builds the cached libraries.
# Installs what is missing from Debian (emscripten, chromium) and npm (playwright-core, pinned by
# tests/web/package-lock.json). The cross-built libraries are kept in a cache keyed by their
# recipe, so a second run rebuilds none of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="build"
port=8000
case "${1:-}" in
  --serve) mode="serve"; port="${2:-8000}" ;;
  --test) mode="test" ;;
  --libs) mode="libs" ;;
  "") ;;
  *) echo "usage: tools/web.sh [--serve [PORT] | --test | --libs]" >&2; exit 2 ;;
esac

source "$root/tools/web/apt.sh"
apt_install cmake make pkg-config python3 emscripten nlohmann-json3-dev dpkg-dev fonts-dejavu-core \
  fonts-noto-cjk librsvg2-bin python3-fonttools sox
# emcc runs on the machine's node, which does not search Debian's own modules.
export NODE_PATH=/usr/share/nodejs

recipe="$root/tools/web/libs.sh"
key=$( { cat "$recipe"; emcc --version | head -1; } | sha256sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/torsigrid-web/$key"
prefix="$cache/prefix"
if [ ! -f "$prefix/.complete" ]; then
  apt_enable_sources
  echo "Building the web libraries into $prefix (a few minutes, once)"
  rm -rf "$prefix"
  "$recipe" "$prefix" "$cache/src"
  rm -rf "$cache/src"
fi
[ "$mode" = "libs" ] && exit 0

build="$root/build-web"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORSIGRID_TESTS=OFF \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >/dev/null
cmake --build "$build" -j "${WEB_JOBS:-6}"
# Debian's own python, which has fontTools.
/usr/bin/python3 "$root/tools/web/site.py" "$build/site" "$root" /usr/share/fonts/opentype/noto
echo "Built $build/site"

case "$mode" in
  serve) exec python3 "$root/tools/web/serve.py" "$build/site" "$port" ;;
  test)
    apt_install chromium chromium-driver
    (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
    node "$root/tests/web/play.mjs" "$build/site"
    node "$root/tests/web/games.mjs" "$build/site" "${TORSIGRID_SERVICES:-$root/build/torsigrid-services}"
    ;;
esac
