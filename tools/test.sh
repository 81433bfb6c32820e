#!/usr/bin/env bash
# Builds Pellix from scratch in build-ci/ with warnings as errors and runs every test (the crash-
# consistency test among them); then the hardening stages, each in a build folder of its own:
#   soak  a sanitizer build (ASan + UBSan, leaks checked at exit): the bot plays 5 minutes of game
#         time per policy in the test binary (pool and store invariants) and in pellix itself,
#         with a host that watches every video and pays every credit;
#   fuzz  every libFuzzer target for 30 s from its seed corpus;
#   web   the browser build (build-web/, its wasm libraries built once and kept there) and its
#         tests in headless Chromium, the desktop-versus-page dump test against build-ci/pellix.
# PELLIX_SOAK_SECONDS and PELLIX_FUZZ_SECONDS lengthen them for a local soak (3600) or fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIX_WERROR=ON
cmake --build build-ci
ctest --test-dir build-ci --output-on-failure -j "$(nproc)" --timeout 600

soak=${PELLIX_SOAK_SECONDS:-300}
echo "== soak: $soak s of game time under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-ci-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIX_WERROR=ON -DPELLIX_SANITIZE=ON \
  -DPELLIX_BENCH=OFF > /dev/null
cmake --build build-ci-asan --target pellix_tests pellix
PELLIX_SOAK_SECONDS=$soak build-ci-asan/tests/pellix_tests --gtest_filter='Policies/Soak.*'
soak_dir=$(mktemp -d "${TMPDIR:-/tmp}/pellix-soak-XXXXXX")
build-ci-asan/pellix --headless --bot --run "$soak" --seed 1 --data-dir "$soak_dir" \
  --host "script:tests/hardening/generous_host.json" --dump "$soak_dir/dump.json"
rm -rf "$soak_dir"

echo "== fuzz: every target for ${PELLIX_FUZZ_SECONDS:-30} s"
cmake -S . -B build-ci-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIX_WERROR=ON -DPELLIX_FUZZ=ON \
  -DPELLIX_TESTS=OFF -DPELLIX_BENCH=OFF > /dev/null
cmake --build build-ci-fuzz --target pellix_fuzzers
fuzz/run.sh build-ci-fuzz time "${PELLIX_FUZZ_SECONDS:-30}"

echo "== web: the page build and its tests in headless Chromium"
PELLIX_BIN=$PWD/build-ci/pellix tools/web-test.sh
# The stages above stop the run at their first failure: reaching here, all four passed.
echo "stages: 4 passed, 0 failed"
