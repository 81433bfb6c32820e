#!/usr/bin/env bash
# The browser tests: builds the page (tools/web.sh), serves it on 127.0.0.1, and runs
# tests/web/*.test.js in Debian's headless Chromium through the DevTools protocol (puppeteer-core,
# pinned by tests/web/package-lock.json and installed with npm ci; no browser is downloaded).
# PELLIX_BIN names a desktop pellix for the desktop-versus-page dump test (default build/pellix
# when it is there). Screenshots of the page go to build-web/test-shots/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/web.sh
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
if [ -z "${PELLIX_BIN:-}" ] && [ -x build/pellix ]; then export PELLIX_BIN=$root/build/pellix; fi

shots=$root/build-web/test-shots
rm -rf "$shots" && mkdir -p "$shots"
address=$(mktemp)
/usr/bin/python3 tools/web-serve.py build-web/site 0 > "$address" &
server=$!
trap 'kill "$server" 2> /dev/null || true; rm -f "$address"' EXIT
for _ in $(seq 50); do [ -s "$address" ] && break; sleep 0.1; done
[ -s "$address" ] || { echo "web-test: the page server did not start" >&2; exit 1; }
PELLIX_WEB_URL=$(head -1 "$address") PELLIX_WEB_SHOTS=$shots node --test --test-concurrency=1 tests/web/
