#!/usr/bin/env bash
# The Debian package: built with cpack -G DEB from the build tree, it must
# hold the game (in /usr/games), its data, desktop entry, metainfo, icons,
# manual page, screenshots, copyright and changelog under /usr and nothing
# of the build, and depend on what
# dpkg-shlibdeps found the program to need (SDL2, the C and C++ runtimes),
# never on the test and tool libraries.
#   debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" \
  >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/quarnex_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single quarnex_*.deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = quarnex ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# One package name a line, without the versions.
sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends" >"$work/depends"
for needed in libsdl2-2.0-0 libc6 libstdc++6; do
  grep -Fqx "$needed" "$work/depends" || fail "does not depend on $needed"
done
if grep -Eq 'gtest|gmock|benchmark|png' "$work/depends"; then fail "depends on a test library"; fi

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
app=org.quarnex.Quarnex
doc=/usr/share/doc/quarnex
for file in /usr/games/quarnex /usr/share/quarnex/QUARNEX.PIC /usr/share/quarnex/QUARNEX.HLX \
            /usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml \
            /usr/share/icons/hicolor/16x16/apps/$app.png \
            /usr/share/icons/hicolor/256x256/apps/$app.png \
            /usr/share/man/man6/quarnex.6.gz $doc/README.md $doc/CHANGELOG.md \
            $doc/copyright $doc/changelog.gz $doc/FONT-LICENSE.txt $doc/screenshots/title.png; do
  grep -qx "$file" "$work/contents" || fail "the package lacks $file"
done
if grep -v '^/usr/' "$work/contents" | grep -vqx '/'; then fail "files outside /usr"; fi
if grep -Eq '^/usr/(include|lib|bin)/|quarnex_tests|quarnex-replay|make_' "$work/contents"; then
  fail "build or test files in the package"
fi

# The packaged program runs, is stripped, and names no folder of the build.
dpkg-deb -x "$deb" "$work/root"
game=$work/root/usr/games/quarnex
"$game" --version | grep -q '^quarnex ' || fail "the packaged game"
file "$game" | grep -q ', stripped' || fail "the packaged game is not stripped"
# (The sanitizers' reports name the source files in full: no package is
# made of such a build.)
source=$(cd "$(dirname "$0")/../.." && pwd)
if ! grep -q "^libasan" "$work/depends" && grep -qaF -e "$source" -e "$build" "$game"; then
  fail "the packaged game names a build folder"
fi
echo "package: all checks passed"
