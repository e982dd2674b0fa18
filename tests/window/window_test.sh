#!/usr/bin/env bash
# The real game in a real window, on an X server of its own (Xvfb, which
# names its display through -displayfd) with openbox for full screen and
# the close button: the title and the selection screen equal the scripted
# host's frames at scales 1 and 2; a click on a handle makes a move; Alt+Enter
# goes full screen and back; a close request in a changed game asks the
# save question and Cancel carries on; SIGTERM, the window destroyed and the
# server gone each leave a rescue file, which the game opens again; Alt+X
# ends with status 0; a --scale too large for a small screen is lowered.
# Every wait has a time limit and everything started is stopped.
#   window_test.sh QUARNEX QUARNEX_REPLAY WINDOW_PIXELS
set -euo pipefail
game=$1 replay=$2 pixels=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quarnex-window-XXXXXX")
pids=()
# TERM first, so that Xvfb removes its socket and lock file; KILL after 2 s.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    within 2 not_running "$pid" || kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE
# Nothing of the machine's own settings: openbox and the game keep theirs here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# No test needs sound, nor leaves a sound server's files behind.
export SDL_AUDIODRIVER=dummy
# Under the sanitizers: what the system's libraries keep until the end is
# not the game's leak (SDL's D-Bus connection keeps a buffer).
printf 'leak:libdbus-1.so\n' >"$work/leaks.supp"
export LSAN_OPTIONS="suppressions=$work/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$HOME"

fail() {
  echo "window test: $*" >&2
  for log in "$work"/*.err; do [ -s "$log" ] && sed "s|^|  $(basename "$log"): |" "$log" >&2; done
  exit 1
}

# within SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
within() {
  local end=$((SECONDS + $1)) ; shift
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# start_x GEOMETRY: a server of its own; DISPLAY names it.
start_x() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  pids+=("$xvfb")
  within 10 grep -q . "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

start_window_manager() {
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Desktops are a window manager's: xdotool finds them once openbox runs.
  within 10 timeout 2 xdotool get_num_desktops >/dev/null || fail "openbox did not start"
}

# start_game NAME OPTIONS...: the game, its window found and focused.
start_game() {
  local name=$1
  shift
  "$game" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
  pids+=("$game_pid")
  window=$(timeout 10 xdotool search --sync --pid "$game_pid" --name '^Quarnex$' | head -n 1) ||
    fail "$name: no window"
  [ -n "$window" ] || fail "$name: no window"
  if [ -n "${manager:-}" ]; then timeout 5 xdotool windowactivate --sync "$window" || true; fi
}

# ends_with STATUS SECONDS: the game ends with that exit status in time.
ends_with() {
  within "$2" not_running "$game_pid" || fail "the game did not end in $2 s"
  local status=0
  wait "$game_pid" || status=$?
  [ "$status" = "$1" ] || fail "the game ended with status $status, not $1"
}
not_running() { ! kill -0 "$1" 2>/dev/null; }

keys() { timeout 5 xdotool key --delay 40 "$@"; }
# click X Y: a left click on a frame pixel.
click() {
  local at
  at=$("$pixels" point "$window" "$1" "$2") || fail "no window to click in"
  # shellcheck disable=SC2086
  timeout 5 xdotool mousemove $at click 1
}
size_is() { timeout 2 xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$"; }

frames="$work/frames"
# What the scripted host shows for the same keys and clicks.
cat >"$work/frames.txt" <<'EOF'
time 10:00:00
wait 1
shot title.png
key Space
shot selection.png
key Enter
wait 3
click 341 134
close
shot question.png
EOF
"$replay" "$work/frames.txt" "$frames" >/dev/null || fail "the scripted frames could not be made"
# And the next start after a rescue, which tells of it over the selection.
printf 'key Space\nkey Enter\nwait 3\nclick 341 134\nsignal TERM\n' >"$work/rescue.txt"
printf 'key Space\nshot rescued.png\n' >"$work/rescued.txt"
"$replay" "$work/rescue.txt" "$work/rescued" >/dev/null 2>&1 || true
"$replay" "$work/rescued.txt" "$work/rescued" >/dev/null || fail "the rescued frame could not be made"

# The frame's parts the tests look at.
board=(100 110 365 365)       # the pieces and their handles
moves=(500 270 570 290)       # the move counter
dialog=(176 194 466 286)      # inside the save question's box
game_state=(100 100 600 345)  # the board, the target and the counters, not the clock

# in_play: from the title to board 1 shuffled, settled and then moved once.
in_play() {
  keys space
  "$pixels" match "$window" "$frames/selection.png" 10 || fail "not the selection screen"
  keys Return
  "$pixels" still "$window" 20 "${board[@]}" || fail "the shuffle did not end"
  "$pixels" grab "$window" "$work/shuffled.png" || fail "no frame"
  click 341 134
  "$pixels" change "$window" "$work/shuffled.png" 5 "${board[@]}" || fail "no move on the board"
  "$pixels" change "$window" "$work/shuffled.png" 5 "${moves[@]}" || fail "no move counted"
}

start_x 1600x1200x24
manager=openbox
start_window_manager

start_game scale2 --scale 2 --dir "$work/scale2"
"$pixels" match "$window" "$frames/title.png" 15 || fail "scale 2: not the title"
keys space
"$pixels" match "$window" "$frames/selection.png" 10 || fail "scale 2: not the selection screen"
kill -TERM "$game_pid"
ends_with 143 5

# At scale 1 on into play.
start_game scale1 --scale 1 --dir "$work/scale1"
"$pixels" match "$window" "$frames/title.png" 15 || fail "scale 1: not the title"
in_play
keys alt+Return
within 5 size_is 1600x1200 || fail "Alt+Enter gave no full-screen window"
keys alt+Return
within 5 size_is 640x480 || fail "Alt+Enter did not give the window back"
"$pixels" still "$window" 5 "${game_state[@]}" || fail "the game did not settle"
"$pixels" grab "$window" "$work/played.png" || fail "no frame"
keys alt+F4
"$pixels" match "$window" "$frames/question.png" 5 "${dialog[@]}" || fail "no save question"
click 222 262
"$pixels" match "$window" "$work/played.png" 5 "${game_state[@]}" || fail "Cancel lost the game"
kill -TERM "$game_pid"
ends_with 143 5
[ -f "$work/scale1/RESCUE.XGM" ] || fail "SIGTERM left no RESCUE.XGM"

# The next start tells of the rescue over the selection screen; the rescued
# game opens as it was; then Alt+X ends.
start_game reopened --dir "$work/scale1"
"$pixels" match "$window" "$frames/title.png" 15 || fail "reopened: not the title"
keys space
"$pixels" match "$window" "$work/rescued/rescued.png" 10 "${dialog[@]}" ||
  fail "reopened: no word of the rescue"
keys Return  # closes "Rescued game: RESCUE.XGM"
"$pixels" match "$window" "$frames/selection.png" 10 || fail "reopened: not the selection screen"
keys Return
"$pixels" still "$window" 20 "${board[@]}" || fail "reopened: the shuffle did not end"
keys alt+q o
sleep 0.3
timeout 5 xdotool type --delay 40 RESCUE
keys Return
"$pixels" match "$window" "$work/played.png" 5 "${game_state[@]}" || fail "RESCUE.XGM is not the game"
keys alt+x
ends_with 0 5

# The window destroyed by another client, then the server gone.
start_game destroyed --dir "$work/destroyed"
"$pixels" match "$window" "$frames/title.png" 15 || fail "destroyed: not the title"
in_play
timeout 5 xdotool windowclose "$window"
ends_with 129 5
[ -f "$work/destroyed/RESCUE.XGM" ] || fail "a destroyed window left no RESCUE.XGM"

start_game server-gone --dir "$work/server-gone"
"$pixels" match "$window" "$frames/title.png" 15 || fail "server gone: not the title"
in_play
kill -TERM "$xvfb"
ends_with 129 5
[ -f "$work/server-gone/RESCUE.XGM" ] || fail "a lost X server left no RESCUE.XGM"

# A screen too small for the scale asked for.
manager=
start_x 800x600x24
start_game small --scale 3 --dir "$work/small"
within 10 size_is 640x480 || fail "--scale 3 on 800x600 is not lowered to 1"
grep -q -- "--scale 3 does not fit" "$work/small.err" || fail "no line says --scale 3 was lowered"
kill -TERM "$game_pid"
ends_with 143 5
echo "window test: passed"
