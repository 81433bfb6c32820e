#!/usr/bin/env bash
# Installs every Debian package Pellix needs to build, run, test and measure, when missing.
# Safe to run again: it only calls apt-get when something is absent. PELLIX_WEB=1 adds what the
# browser build and its tests need (tools/web.sh sets it).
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
)
if [ "${PELLIX_WEB:-}" = 1 ]; then
  packages+=(emscripten node-acorn chromium python3-fonttools tcl dpkg-dev vorbis-tools brotli)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
