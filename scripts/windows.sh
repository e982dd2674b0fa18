#!/usr/bin/env bash
# The native Windows game, made and tested on Debian: installs the cross
# tools (mingw-w64, Wine, NSIS, Xvfb; scripts/deps.sh --windows), builds
# SDL2, zlib and libpng for x86_64 Windows from Debian's source packages
# (scripts/windows_deps.sh), builds the game, its tests and its packages
# (quarnex-VERSION-win64.zip, quarnex-VERSION-setup.exe) into
# build-windows/build, and runs the tests under Wine
# (scripts/windows_test.sh). The real game's test under Wine reads the
# window with the Linux build's window_pixels, from LINUX_BUILD_DIR
# (default build/, which ./test.sh has just built).
#   scripts/windows.sh [LINUX_BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-windows"
linux=${1:-$root/build}
"$root/scripts/deps.sh" --windows
"$root/scripts/windows_deps.sh" "$out/deps"
export QUARNEX_WINDOWS_DEPS="$out/deps/prefix"
cmake -S "$root" -B "$out/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/build" -j "$(nproc)"
if [ -f "$out/build/quarnex.exe" ]; then
  cmake --build "$out/build" --target windows_packages
  ls "$out/build"/quarnex-*-win64.zip "$out/build"/quarnex-*-setup.exe
fi
[ -d "$linux" ] || linux=
"$root/scripts/windows_test.sh" "$out/build" ${linux:+"$linux"}
