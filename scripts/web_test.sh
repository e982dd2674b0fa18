#!/usr/bin/env bash
# The browser build's end-to-end test: builds the page (web.sh --build-only),
# installs playwright-core from the committed lockfile when it is missing or
# out of date, and drives the page in headless Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --web-test
"$root/web.sh" --build-only
tests="$root/tests/web"
if [ ! -f "$tests/node_modules/.package-lock.json" ] ||
   [ "$tests/package-lock.json" -nt "$tests/node_modules/.package-lock.json" ]; then
  (cd "$tests" && npm ci --no-audit --no-fund)
fi
node "$tests/page_test.mjs"
