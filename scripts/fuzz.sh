#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ into build-fuzz/ with clang-14, libFuzzer,
# ASan and UBSan, and runs each for SECONDS (default 60) on its committed
# corpus in fuzz/corpus/TARGET, up to JOBS targets at once (default: the
# number of cores). New inputs go to build-fuzz/corpus/TARGET, so the
# committed corpora stay as they are; a finding is written to
# build-fuzz/findings/ and fails the run. Each target's last lines are in
# build-fuzz/logs/TARGET.log. FUZZ_BUILD=DIR builds and works in DIR instead.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(saved_game board preferences high_scores picture help replay_script)
jobs=${JOBS:-$(nproc)}
dir=${FUZZ_BUILD:-"$root/build-fuzz"}

"$root/scripts/build.sh" "$dir" -DQUARNEX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
mkdir -p "$dir/findings" "$dir/logs"
# libFuzzer ends a timed run without the targets' own clean-up, so the
# folders they make go into one of this run's own, removed at the end.
TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/quarnex-fuzz-run-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: its scratch corpus first, so libFuzzer adds to that one only.
fuzzOne() {
  local target=$1 scratch="$dir/corpus/$1"
  mkdir -p "$scratch"
  if "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/findings/$target-" -print_final_stats=1 \
      "$scratch" "$root/fuzz/corpus/$target" >"$dir/logs/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED)' "$dir/logs/$target.log" \
      | tail -1)"
  else
    echo "fuzz $target: FINDING, see $dir/logs/$target.log"
    tail -40 "$dir/logs/$target.log"
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=$((failed + 1))
    running=$((running - 1))
  fi
  fuzzOne "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=$((failed + 1))
  running=$((running - 1))
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
