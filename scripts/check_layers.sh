#!/usr/bin/env bash
# The layer check: every game file may include headers of its own folder and
# of folders ranked below it in layers.txt, never of one ranked above or
# beside it, so the folders form one-way layers. Prints each offending
# include as file:line and exits 1 when there is one. Folders the table does
# not list (tests, tools, bench) may include anything and are not read.
# Usage: check_layers.sh [ROOT]   (default: the repository)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
[ -f layers.txt ] || { echo "check_layers.sh: no layers.txt in $root" >&2; exit 2; }

files=()
for folder in $(awk '!/^[ \t]*#/ && NF >= 2 { print $2 }' layers.txt); do
  [ -d "$folder" ] || continue
  while IFS= read -r f; do files+=("$f"); done < <(
    find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done
[ ${#files[@]} -gt 0 ] || exit 0

awk '
  FNR == NR { if ($0 !~ /^[ \t]*#/ && NF >= 2) rank[$2] = $1 + 0; next }
  function folderOf(path,  d) {
    d = path
    if (sub(/\/[^\/]*$/, "", d) == 0) return ""
    return d
  }
  FNR == 1 { own = folderOf(FILENAME) }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    folder = folderOf(target)
    if (folder == "" || folder == own) next
    if (!(folder in rank)) {
      printf "%s:%d: includes %s (folder %s has no rank)\n", FILENAME, FNR, target, folder
      bad = 1
    } else if (rank[folder] > rank[own]) {
      printf "%s:%d: includes %s (rank %d above rank %d)\n", FILENAME, FNR, target, rank[folder], rank[own]
      bad = 1
    } else if (rank[folder] == rank[own]) {
      printf "%s:%d: includes %s (rank %d beside rank %d)\n", FILENAME, FNR, target, rank[folder], rank[own]
      bad = 1
    }
  }
  END { exit bad }
' layers.txt "${files[@]}"
