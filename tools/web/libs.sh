#!/usr/bin/env bash
# Cross-builds the game's libraries for the browser from Debian's source packages into PREFIX:
# tools/web/libs.sh PREFIX WORKDIR. The cache key is a hash of this file, so any change to the
# recipe builds afresh into a new folder.
set -euo pipefail
prefix="$1"
work="$2"
jobs="${WEB_JOBS:-6}"
mkdir -p "$prefix" "$work"
cd "$work"

source_dir() { # the unpacked folder of a source package, fetched once
  local package="$1" pattern="$2"
  local found
  found=$(find . -maxdepth 1 -type d -name "$pattern" | head -1)
  if [ -z "$found" ]; then
    apt-get source -qq "$package" >/dev/null
    found=$(find . -maxdepth 1 -type d -name "$pattern" | head -1)
  fi
  [ -n "$found" ] || { echo "no source folder for $package" >&2; return 1; }
  echo "$work/${found#./}"
}

cmake_lib() { # SRC_DIR NAME [cmake options...]
  local src="$1" name="$2"
  shift 2
  echo "== $name"
  emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
  cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; return 1; }
}

# zlib's CMake build wants a file Debian removed, so its own configure it is.
zlib=$(source_dir zlib 'zlib-*')
echo "== zlib"
(cd "$zlib" && CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" &&
  emmake make -j "$jobs" libz.a && emmake make install) >"$work/zlib.log" 2>&1 ||
  { tail -30 "$work/zlib.log"; exit 1; }

zlib_args=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
cmake_lib "$(source_dir libpng1.6 'libpng1.6-*')" libpng "${zlib_args[@]}" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
cmake_lib "$(source_dir freetype 'freetype-*')" freetype "${zlib_args[@]}" \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
# SDL's own emscripten video and audio backends; no threads in the page.
cmake_lib "$(source_dir libsdl2 'libsdl2-*')" sdl2 \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib "$(source_dir libsdl2-ttf 'libsdl2-ttf-*')" sdl2-ttf \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib "$(source_dir libsdl2-mixer 'libsdl2-mixer-*')" sdl2-mixer \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF
image_off=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
  image_off+=("-DSDL2IMAGE_$format=OFF")
done
cmake_lib "$(source_dir libsdl2-image 'libsdl2-image-*')" sdl2-image "${zlib_args[@]}" \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_SVG=ON \
  "${image_off[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
cmake_lib "$(source_dir pcre2 'pcre2-*')" pcre2 \
  -DPCRE2_SUPPORT_JIT=OFF -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF

# SQLite as its amalgamation, made by its native build, then compiled alone.
sqlite=$(source_dir sqlite3 'sqlite3-*')
echo "== sqlite"
(cd "$sqlite" && { [ -f sqlite3.c ] || { ./configure >/dev/null && make sqlite3.c; }; } &&
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION &&
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
  cp sqlite3.h sqlite3ext.h "$prefix/include/") >"$work/sqlite.log" 2>&1 ||
  { tail -30 "$work/sqlite.log"; exit 1; }

# The JSON library is headers only: Debian's own copy serves.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
touch "$prefix/.complete"
