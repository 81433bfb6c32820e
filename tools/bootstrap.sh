#!/usr/bin/env bash
# Installs every Debian package Pellix needs to build, run, test and measure, when missing, and the
# forecast report's pinned chart library (npm ci in forecast/, from its lock file).
# Safe to run again: it only calls apt-get or npm when something is absent. PELLIX_WEB=1 adds what
# the browser build and its tests need (tools/web.sh sets it).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libsqlite3-dev sqlite3 libcurl4-openssl-dev nlohmann-json3-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
  clang libclang-rt-14-dev
  xvfb xauth xdotool
  valgrind
  default-jdk-headless
  nodejs
)
if [ "${PELLIX_WEB:-}" = 1 ]; then
  packages+=(emscripten node-acorn chromium python3-fonttools tcl dpkg-dev vorbis-tools brotli)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Debian's npm is a package of its own; some builds of nodejs bring it along.
command -v npm > /dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "bootstrap: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cd "$(dirname "$0")/.."
if [ ! -f forecast/node_modules/chart.js/dist/chart.umd.min.js ]; then
  (cd forecast && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) ||
    echo "bootstrap: the forecast report's chart library could not be installed; its reports will have no charts"
fi
