#!/usr/bin/env bash
# Installs the Debian packages that are missing, and only those. Installing
# needs root: as another user it goes through sudo and says so first.
#   (none)      what the game builds and runs with, and what its tests need:
#               test frameworks, libpng, clang for fuzzing, clang-format-14,
#               the packaging checks, and Xvfb, xdotool and openbox for the
#               test in a real window
#   --play      only what the game builds and runs with (./play.sh)
#   --web       those of the browser build (emscripten) instead
#   --web-test  those and the browser its test drives (chromium)
#   --windows   the Windows cross build's (mingw-w64, Wine, NSIS, Xvfb and
#               xdotool for its tests, and dpkg-dev to unpack Debian's source
#               packages)
set -euo pipefail
play=(g++ cmake make pkg-config libsdl2-dev)
tests=(libpng-dev libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream dpkg-dev
       file lintian clang-format-14 clang-14 libclang-rt-14-dev xvfb xdotool openbox)
packages=("${play[@]}" "${tests[@]}")
case "${1:-}" in
  --play) packages=("${play[@]}") ;;
  --web) packages=(cmake make python3 emscripten) ;;
  --windows) packages=(cmake make g++-mingw-w64-x86-64-posix wine64 nsis xvfb xdotool dpkg-dev) ;;
  --web-test) packages=(cmake make python3 emscripten chromium)
    # Node may come from elsewhere than Debian (its npm then comes with it).
    command -v npm >/dev/null || packages+=(nodejs npm) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    echo "Installing packages needs root: asking sudo for it."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
