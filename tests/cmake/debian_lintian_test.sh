#!/usr/bin/env bash
# The Debian package as a distribution checks it: lintian on the package
# cpack makes from the build tree reports no error and no warning. Notes
# that are meant are overridden in dist/debian/lintian-overrides.
#   debian_lintian_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" \
  >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; echo "FAIL: cpack" >&2; exit 1; }
# Every tag lintian shows, of any level, is printed for the reader; only
# errors and warnings fail.
status=0
lintian --display-info --pedantic --fail-on error,warning "$work"/out/quarnex_*.deb >"$work/lintian.log" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] || { echo "FAIL: lintian reports errors or warnings" >&2; exit 1; }
echo "lintian: no error, no warning"
