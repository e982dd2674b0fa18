#!/usr/bin/env bash
# The game's start-up failures on the terminal: each keeps the game's own
# message on standard output and adds one line on standard error that says
# what to do, and nothing else. Needs no display: the first has none, the
# second runs on SDL's dummy driver.
#   start_failures_test.sh QUARNEX
set -euo pipefail
game=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quarnex-start-XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME STDOUT STDERR COMMAND...: exit status 1 and exactly those lines.
expect() {
  local name=$1 out=$2 err=$3 status=0
  shift 3
  timeout 20 "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  if [ "$status" != 1 ] || [ "$(cat "$work/out")" != "$out" ] || [ "$(cat "$work/err")" != "$err" ]; then
    echo "$name: status $status, standard output:"; cat "$work/out"
    echo "standard error:"; cat "$work/err"
    echo "wanted status 1, \"$out\" and \"$err\""
    failed=1
  fi
}

expect "no display" "Quarnex requires VGA." \
  "quarnex: no display found; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$game" --dir "$work/player"

# A copy of the game with no data beside it, as if the data were removed.
mkdir -p "$work/bin" "$work/empty"
cp "$game" "$work/bin/quarnex"
expect "no data" "Can't find QUARNEX.PIC file." \
  "quarnex: QUARNEX.PIC was looked for in $work/empty, $work/share/quarnex" \
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$work/bin/quarnex" --dir "$work/empty"
exit $failed
