#!/usr/bin/env bash
# Builds the browser version of Pellix into build-web/site/ (index.html, pellix.js, pellix.wasm,
# pellix.data and the remote configuration beside them; the manifest, icons and offline worker;
# gzip and Brotli copies of every file), or serves that folder:
#   tools/web.sh          build (from nothing: packages, C libraries, font subset, game)
#   tools/web.sh serve    serve build-web/site on http://127.0.0.1:${PELLIX_WEB_PORT:-8080}/
# The C libraries come from the distribution's own source packages, fetched once through a private
# source list under build-web/apt (the machine's apt configuration is left alone), built for wasm
# once into build-web/sysroot; a later run only rebuilds the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
site=$out/site

if [ "${1:-}" = serve ]; then
  [ -f "$site/index.html" ] || { echo "web: no build in $site; run tools/web.sh first" >&2; exit 2; }
  exec /usr/bin/python3 "$root/tools/web-serve.py" "$site" "${PELLIX_WEB_PORT:-8080}"
fi

PELLIX_WEB=1 tools/bootstrap.sh
export NODE_PATH=/usr/share/nodejs
sysroot=$out/sysroot
jobs=${PELLIX_WEB_JOBS:-$(( $(nproc) < 5 ? $(nproc) : 5 ))}
mkdir -p "$out/apt/lists/partial" "$out/apt/archives/partial" "$out/src" "$out/deps" "$sysroot"

# --- the source packages, cached in build-web/src -------------------------------------------------
sources=(libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image box2d sqlite3)
apt_private=(-o "Dir::Etc::SourceList=$out/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$out/apt/lists" -o "Dir::Cache=$out/apt" -o "Dir::Cache::Archives=$out/apt/archives" -o APT::Sandbox::User=root)
fetch_sources() {
  local missing=()
  for p in "${sources[@]}"; do compgen -G "$out/src/${p}_*.dsc" > /dev/null || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return
  # The source entry mirrors the machine's own main archive and release.
  local archive
  archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
            grep -v -e '-security' -e '-updates' -e '-backports' | head -1)
  [ -n "$archive" ] || { echo "web: no package archive is configured on this machine" >&2; exit 2; }
  echo "deb-src $archive main" > "$out/apt/sources.list"
  echo "web: fetching the sources of ${missing[*]}"
  apt-get "${apt_private[@]}" update -qq
  (cd "$out/src" && apt-get "${apt_private[@]}" source --download-only -qq "${missing[@]}")
}

# Unpacks a source package (with its patches) into build-web/deps/<package>; prints the folder.
unpack() {
  local dsc
  dsc=$(compgen -G "$out/src/${1}_*.dsc" | head -1)
  local dir="$out/deps/$1"
  if [ ! -d "$dir" ]; then
    dpkg-source --no-check -x "$dsc" "$dir.tmp" > /dev/null
    mv "$dir.tmp" "$dir"
  fi
  echo "$dir"
}

# Builds and installs one CMake project for wasm unless its stamp is there.
cmake_dep() {
  local name=$1; shift
  [ -f "$sysroot/.$name" ] && return
  local src
  src=$(unpack "$name")
  echo "web: building $name for wasm"
  emcmake cmake -S "$src" -B "$out/deps/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$out/deps/$name.log"
  cmake --build "$out/deps/$name-build" -j "$jobs" >> "$out/deps/$name.log"
  cmake --install "$out/deps/$name-build" >> "$out/deps/$name.log"
  touch "$sysroot/.$name"
}

# SQLite's source tree makes its single-file amalgamation with a native build of its generators.
sqlite_dep() {
  [ -f "$sysroot/.sqlite3" ] && return
  local src
  src=$(unpack sqlite3)
  echo "web: building sqlite3 for wasm"
  local b=$out/deps/sqlite3-build
  mkdir -p "$b"
  (cd "$b" && "$src/configure" --disable-tcl > "$out/deps/sqlite3.log" && make sqlite3.c >> "$out/deps/sqlite3.log")
  emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
    -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$sysroot/lib/libsqlite3.a" "$b/sqlite3.o"
  mkdir -p "$sysroot/include"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$sysroot/include/"
  touch "$sysroot/.sqlite3"
}

fetch_sources
mkdir -p "$sysroot/lib" "$sysroot/include"
cmake_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
cmake_dep libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_dep libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_dep libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
cmake_dep box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
sqlite_dep

# nlohmann-json is headers only: the desktop package's headers and CMake files, copied.
if [ ! -f "$sysroot/.nlohmann-json" ]; then
  mkdir -p "$sysroot/share/cmake"
  cp -r /usr/include/nlohmann "$sysroot/include/"
  cp -r /usr/share/cmake/nlohmann_json "$sysroot/share/cmake/"
  touch "$sysroot/.nlohmann-json"
fi

# The Ogg Vorbis decoder is one header: the desktop package's, copied.
if [ ! -f "$sysroot/.stb-vorbis" ]; then
  mkdir -p "$sysroot/include/stb"
  cp /usr/include/stb/stb_vorbis.h "$sysroot/include/stb/"
  touch "$sysroot/.stb-vorbis"
fi

# A build folder copied from another checkout keeps that checkout's paths: it is made afresh here.
for dir in "$out/native" "$out/game"; do
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
done

# --- the page's assets: the sound synthesised by the desktop tool, then cut down for the page ------
cmake -S . -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIX_TESTS=OFF -DPELLIX_BENCH=OFF > /dev/null
cmake --build "$out/native" --target pellix_sound > /dev/null
/usr/bin/python3 tools/web-assets.py "$root" "$out/native/assets/audio" "$out/assets-built"

# --- the game --------------------------------------------------------------------------------------
emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIX_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
  -DPELLIX_WEB_ASSETS="$out/assets-built" -DPELLIX_WEB_SITE="$site" > /dev/null
cmake --build "$out/game" -j "$jobs"

# --- installing and serving: the icons, the offline worker, the precompressed copies ---------------
[ "$site/icons/icon-512.png" -nt tools/web-icons.py ] || /usr/bin/python3 tools/web-icons.py "$site/icons"
/usr/bin/python3 tools/web-offline.py "$root" "$site"
/usr/bin/python3 tools/web-compress.py "$site"
echo "web: the page is in $site (tools/web.sh serve)"
