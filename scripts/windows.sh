#!/usr/bin/env bash
# The native Windows game, made and tested on Debian: installs the cross
# tools (mingw-w64, Wine, NSIS, Xvfb; scripts/deps.sh --windows), builds
# SDL2, zlib and libpng for x86_64 Windows from Debian's source packages
# (scripts/windows_deps.sh), builds the game and its tests for Windows into
# build-windows/, runs the tests under Wine (scripts/windows_test.sh) and
# packs the zip and the installer.
#   scripts/windows.sh          everything
#   scripts/windows.sh --test   the build and the tests, no packages (./test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-windows"
"$root/scripts/deps.sh" --windows
"$root/scripts/windows_deps.sh" "$out/deps"
export QUARNEX_WINDOWS_DEPS="$out/deps/prefix"
cmake -S "$root" -B "$out/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/build" -j "$(nproc)"
"$root/scripts/windows_test.sh" "$out/build"
