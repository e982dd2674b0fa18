#!/usr/bin/env bash
# The browser build's end-to-end tests: builds the page (web.sh --build-only),
# installs playwright-core and axe-core from the committed lockfile when they
# are missing or out of date, and drives the page in headless Chromium: the
# game in the page, then the page as an installable offline app.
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
node "$tests/app_test.mjs"
