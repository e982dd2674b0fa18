#!/usr/bin/env bash
# The layout check: every C++ file of the game, its tests, tools, benchmarks
# and fuzz targets is as clang-format lays it out with the tree's
# .clang-format, so an editor that formats on save changes nothing but what
# was typed. Prints the files that differ and exits 1 when there is one; fix
# them with clang-format -i FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# One named version, Debian's clang-format-14: another version lays some
# code out differently, and the verdict must not depend on which is there.
format=$(command -v clang-format-14 || true)
[ -n "$format" ] || { echo "check_format.sh: clang-format-14 is not installed (scripts/deps.sh)" >&2; exit 2; }

# clang-format names each file that differs in its warnings ("FILE:LINE:COL:").
differ=$(find . \( -name 'build*' -o -name node_modules -o -name '.git' \) -prune -o \
              -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
         xargs -0 -n 16 -P "$(nproc)" "$format" --dry-run 2>&1 |
         sed -n 's|^\./\([^:]*\):[0-9]*:[0-9]*: .*|\1|p' | sort -u)
[ -z "$differ" ] && exit 0
printf '%s: not in the tree'"'"'s clang-format layout\n' $differ
exit 1
