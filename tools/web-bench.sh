#!/usr/bin/env bash
# The page's figures (bench/web_page.js): download size, first frame, frame time over 60 s of the
# bot's play in headless Chromium. Builds the page first (tools/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web.sh > /dev/null
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
address=$(mktemp)
/usr/bin/python3 tools/web-serve.py build-web/site 0 > "$address" &
server=$!
trap 'kill "$server" 2> /dev/null || true; rm -f "$address"' EXIT
for _ in $(seq 50); do [ -s "$address" ] && break; sleep 0.1; done
PELLIX_WEB_URL=$(head -1 "$address") NODE_PATH=$PWD/tests/web/node_modules node bench/web_page.js
