#!/usr/bin/env bash
# Builds Pellix from scratch in build-ci/ with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIX_WERROR=ON
cmake --build build-ci
ctest --test-dir build-ci --output-on-failure -j "$(nproc)" --timeout 600
