#!/usr/bin/env bash
# Builds the libraries the Windows build links statically, SDL2 for the game
# and zlib and libpng for the scripted host's screenshots, from Debian's own
# source packages (`apt-get source`), so nothing comes from anywhere but the
# machine's Debian archive. windows_deps.sh DIR: sources in DIR/sources,
# headers and libraries in DIR/prefix; a second run rebuilds nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mkdir -p "$1" && cd "$1" && pwd)
prefix="$dir/prefix"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
[ -f "$prefix/.built" ] && exit 0

# apt-get source needs deb-src lines; without any, the machine's own Debian
# lines are copied as deb-src lines (never another archive).
ensure_source_lines() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  local lines=/etc/apt/sources.list.d/quarnex-deb-src
  echo "Adding deb-src lines beside the machine's Debian lines: $lines.*"
  # deb822 stanzas of Debian's archives, as deb-src stanzas.
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /Types:[^\n]*deb/ && /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' |
    "${as_root[@]}" tee "$lines.sources" >/dev/null
  # One-line entries of Debian's archives, as deb-src lines.
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' |
    "${as_root[@]}" tee "$lines.list" >/dev/null
  "${as_root[@]}" apt-get update
}

# The unpacked source of a Debian source package, fetched once.
source_of() {
  local package=$1 found
  found=$(find "$dir/sources" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  if [ -z "$found" ]; then
    # As root, apt's download user could not write here: root fetches.
    local sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(-o APT::Sandbox::User=root)
    (cd "$dir/sources" && apt-get "${sandbox[@]}" source --download-only "$package" >/dev/null &&
      dpkg-source -x --no-check "$package"_*.dsc >/dev/null)
    found=$(find "$dir/sources" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  fi
  echo "$found"
}

build_static() {
  local source=$1 name=$2; shift 2
  cmake -S "$source" -B "$dir/build-$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -Wno-dev -Wno-deprecated "$@" \
    >/dev/null
  cmake --build "$dir/build-$name" -j "$(nproc)" >/dev/null
  cmake --install "$dir/build-$name" >/dev/null
}

mkdir -p "$dir/sources"
ensure_source_lines
export QUARNEX_WINDOWS_DEPS="$prefix"
sdl=$(source_of libsdl2 libsdl2)
zlib=$(source_of zlib zlib)
png=$(source_of libpng1.6 libpng1.6)
echo "Building SDL2 ($(basename "$sdl")), zlib and libpng for Windows into $prefix"
build_static "$sdl" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_STATIC_PIC=OFF
# Only zlib's static library: Debian's source leaves out the DLL's
# resource file.
cmake -S "$zlib" -B "$dir/build-zlib" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -Wno-dev -Wno-deprecated >/dev/null
cmake --build "$dir/build-zlib" -j "$(nproc)" --target zlibstatic >/dev/null
mkdir -p "$prefix/include" "$prefix/lib"
cp "$dir/build-zlib/libzlibstatic.a" "$prefix/lib/libz.a"
cp "$dir/build-zlib/zconf.h" "$zlib/zlib.h" "$prefix/include/"
build_static "$png" png -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
touch "$prefix/.built"
