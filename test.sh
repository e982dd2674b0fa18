#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then each fuzz target for a
# few seconds on its corpus and the browser build's test in headless
# Chromium, then the Windows build (scripts/windows.sh) and its tests under
# Wine. With --sanitize it builds and runs the suite, a short soak of the
# whole program included, in its own folder with AddressSanitizer and
# UndefinedBehaviorSanitizer, without the fuzz targets, the browser test and
# the Windows build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
dir="$root/build"; options=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-sanitize"; options=(-DQUARNEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
"$root/scripts/build.sh" "$dir" "${options[@]}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
if [ "${1:-}" != "--sanitize" ]; then
  "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-4}"
  "$root/scripts/web_test.sh"
  "$root/scripts/windows.sh" "$dir"
fi
