#!/usr/bin/env bash
# quarnex-solve's arguments and errors: each bad argument or file exits 2
# with a message naming the problem; a seeded scramble is solved (exit 0),
# its moves one a line and one summary line on standard error; --write
# leaves a game file that is solved again from the file.
# Usage: quarnex_solve_test.sh QUARNEX_SOLVE
set -uo pipefail
solve=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

expect() {  # expect STATUS PATTERN ARGS...: exit status and a line of stderr
  local status=$1 pattern=$2; shift 2
  "$solve" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -qE -- "$pattern" "$work/err"; then
    echo "quarnex-solve $*: expected exit $status and /$pattern/, got $got:"
    cat "$work/err"
    failed=1
  fi
}

printf 'not a game\n' >"$work/BAD.XGM"
mkdir "$work/DIR.XGM"
expect 2 'no game file'
expect 2 'unknown option --fast' --fast x.XGM
expect 2 '--shuffle must be 20, 50 or 80' --board 1 --shuffle 30 --seed 1
expect 2 '--board needs a whole number from 1 to 30' --board 31 --shuffle 20 --seed 1
expect 2 '--seed needs a whole number' --board 1 --shuffle 20 --seed x
expect 2 '--board, --shuffle and --seed go together' --board 1 --seed 1
expect 2 '--seconds needs a number of seconds above 0' --seconds 0 "$work/BAD.XGM"
expect 2 '--seed needs a value' --board 1 --shuffle 20 --seed
expect 2 'not both' --board 1 --shuffle 20 --seed 1 "$work/BAD.XGM"
expect 2 'MISSING.XGM: no such file' "$work/MISSING.XGM"
expect 2 'BAD.XGM: not a game file the game can open' "$work/BAD.XGM"
expect 2 'DIR.XGM: not a plain file' "$work/DIR.XGM"

summary='^length [0-9]+, lower bound [0-9]+, optimal (yes|no), time [0-9.]+ s$'
expect 0 "$summary" --board 5 --shuffle 20 --seed 3 --write "$work/MADE.XGM"
if grep -qvE '^[0-9]+ [0-9]+ [0-9]+$' "$work/out" || [ "$(wc -l <"$work/err")" -ne 1 ]; then
  echo "a move line or the summary is malformed:"; cat "$work/out" "$work/err"; failed=1
fi
cp "$work/out" "$work/seeded"
expect 0 "$summary" "$work/MADE.XGM"
cmp -s "$work/out" "$work/seeded" || { echo "the written game solves differently"; failed=1; }
expect 0 'optimal yes' --optimal --board 5 --shuffle 20 --seed 1

# One piece of the written game painted another colour: the game opens it,
# no player can solve it.
awk 'NR > 18 && NR <= 180 && (NR - 1) % 18 >= 1 && (NR - 1) % 18 <= 13 && $1 + 0 < 8 && !done {
       printf "%d\r\n", ($1 + 1) % 7; done = 1; next } { print }' "$work/MADE.XGM" >"$work/EDITED.XGM"
expect 1 'unsolvable' "$work/EDITED.XGM"
exit $failed
