#!/usr/bin/env bash
# Runs the solver's benchmark in JOBS processes (default 4) and prints the
# joined summary: solve_bench.sh BUILD_DIR [JOBS] [--seconds S]
set -euo pipefail
build=$1; jobs=${2:-4}; shift $(( $# >= 2 ? 2 : 1 ))
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((k = 0; k < jobs; k++)); do
  "$build/quarnex_solve_bench" --part "$k/$jobs" "$@" >"$out/$k.txt" &
done
wait
cat "$out"/*.txt | tee "$build/solve_bench_lines.txt" | "$build/quarnex_solve_bench" --join
