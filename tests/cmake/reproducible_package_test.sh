#!/usr/bin/env bash
# Two builds of the same commit give the same Debian package, byte for byte:
# the source cloned into two folders of different names and depths, one
# built in a folder inside its source and one outside, one after the other
# (so at different times), the game alone (no tests or tools). Uncommitted
# changes of the working tree are laid over both clones, so the check is of
# the tree as it is.
#   reproducible_package_test.sh SOURCE_DIR
set -euo pipefail
source=$1
for tool in git cpack dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh)"; exit 77; }
done
git -C "$source" rev-parse --verify -q HEAD >/dev/null ||
  { echo "SKIP: $source is not a git checkout"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# clone FOLDER: the source's last commit and its working tree in FOLDER.
clone() {
  git clone -q "$source" "$1"
  git -C "$1" checkout -q --detach "$(git -C "$source" rev-parse HEAD)"
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
}

# package SOURCE BUILD OUT: the game built and packaged.
package() {
  cmake -S "$1" -B "$2" -DQUARNEX_TESTS=OFF >"$work/log" 2>&1 &&
    cmake --build "$2" -j "$(nproc)" >>"$work/log" 2>&1 &&
    (cd "$2" && cpack -G DEB -B "$3" >>"$work/log" 2>&1) ||
    { cat "$work/log"; fail "building in $2"; }
}

clone "$work/a/quarnex"
package "$work/a/quarnex" "$work/a/quarnex/build" "$work/a/out"
clone "$work/b/somewhere/else/src"
package "$work/b/somewhere/else/src" "$work/b/build-elsewhere" "$work/b/out"

first=("$work"/a/out/quarnex_*.deb)
second=("$work"/b/out/quarnex_*.deb)
[ -f "${first[0]}" ] && [ -f "${second[0]}" ] || fail "no package"
if ! cmp "${first[0]}" "${second[0]}"; then
  diff <(dpkg-deb -c "${first[0]}") <(dpkg-deb -c "${second[0]}") || true
  cmp "$work/a/quarnex/build/installed/quarnex" "$work/b/build-elsewhere/installed/quarnex" ||
    echo "the programs differ"
  fail "two builds of one commit gave different packages"
fi
echo "reproducible: $(basename "${first[0]}") $(md5sum <"${first[0]}" | cut -c1-32) twice"
