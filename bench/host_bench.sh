#!/usr/bin/env bash
# The SDL host against the floor, side by side in one run under Xvfb with
# openbox: the game (build/quarnex) and a bare SDL2 window-surface program
# (bench/bare_window), waiting and in a play of its own. Prints, per
# screen, the returns from the wait a second (the programs' own trace),
# the context switches a second of all their threads (every sleep of every
# thread, X round trips included) and the CPU time per measured stretch,
# and both programs' play once more without the trace, as players run it,
# side by side over the same seconds, each in a server of its own; then
# the time from exec to the first frame with something on it, resident
# memory and threads, the time from the Exit key to the end of the
# process, and each figure against its target. Installs nothing: it says
# what is missing. Run on demand, never in CI:
#   bench/host_bench.sh [SECONDS_PER_SCREEN]   (default 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$root/build"

need=()
for tool in Xvfb xdotool openbox; do command -v "$tool" >/dev/null || need+=("$tool"); done
if [ ${#need[@]} -gt 0 ]; then
  echo "host_bench: ${need[*]} missing: scripts/deps.sh installs them (xvfb xdotool openbox)" >&2
  exit 1
fi

"$root/scripts/build.sh" "$build" >/dev/null
# shellcheck disable=SC2046
c++ -O2 -o "$build/bare_sdl_window" "$root/bench/bare_window/bare_sdl_window.cpp" \
  $(pkg-config --cflags --libs sdl2)

work=$(mktemp -d)
# The programs' traces go to a RAM file system where there is one: every
# line the game writes is CPU time of its own, which this script measures,
# and on a journaled disk (ext4 /tmp) a line cost the play clock about
# 15 us more a wake than on tmpfs and now and then a sleep on the journal.
logs=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work" "$logs"
}
trap cleanup EXIT

# start_server NAME: an Xvfb with openbox; the server names a free display
# itself, which is left in $work/NAME.
start_server() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/$1" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do grep -q . "$work/$1" && break; sleep 0.05; done
  DISPLAY=":$(head -n 1 "$work/$1")" openbox >/dev/null 2>&1 &
  pids+=($!)
}
start_server display
# The bare program's side of the side-by-side play.
start_server bare_display
export DISPLAY=":$(head -n 1 "$work/display")"
bare_display=":$(head -n 1 "$work/bare_display")"
sleep 1
cp "$root/data/QUARNEX.PIC" "$root/data/QUARNEX.HLX" "$work/"

now_ns() { date +%s%N; }

# Voluntary context switches and nanoseconds on the CPU, all threads.
sample() {
  local switches=0 cpu=0 task
  for task in /proc/"$1"/task/*; do
    switches=$((switches + $(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")))
    cpu=$((cpu + $(awk '{print $1}' "$task/schedstat")))
  done
  echo "$switches $cpu"
}

wait_returns() { grep -c "wait returned" "$1" || true; }

# measure NAME PID [LOG]: one row of the table; without a trace log, no
# count of the waits.
measure() {
  local name=$1 pid=$2 log=${3:-} s1 s2 w1=0 w2=0
  read -r -a s1 <<<"$(sample "$pid")"
  [ -n "$log" ] && w1=$(wait_returns "$log")
  sleep "$seconds"
  read -r -a s2 <<<"$(sample "$pid")"
  [ -n "$log" ] && w2=$(wait_returns "$log")
  awk -v n="$name" -v w=$((w2 - w1)) -v traced="$log" -v s=$((s2[0] - s1[0])) \
    -v c=$((s2[1] - s1[1])) -v t="$seconds" 'BEGIN {
      waits = traced == "" ? "-" : sprintf("%.2f", w / t)
      printf "  %-22s %9s %9.2f %10.2f\n", n, waits, s / t, c / 1e6 }'
}

# Into play from the title, as a player goes: any key, then the first board.
start_playing() {
  xdotool key space
  sleep 1
  xdotool key Return
  sleep 3
}

# first_frame CMD...: milliseconds from exec to the traced first frame.
first_frame() {
  local log="$logs/first.log" t0 t1 pid state
  : >"$log"
  t0=$(now_ns)
  (cd "$work" && QUARNEX_HOST_TRACE=1 exec "$@" 2>"$log") &
  pid=$!
  for _ in $(seq 400); do grep -q "first lit frame" "$log" && break; sleep 0.005; done
  t1=$(awk '/first lit frame/ {split($6, p, "."); printf "%s%s\n", p[1], p[2]; exit}' "$log")
  kill -TERM "$pid" 2>/dev/null || true
  # SDL's own SIGTERM handler only notes the signal for its next pump; one
  # that comes between that look and its wait is missed, and the bare
  # program then waits for ever. Such a program is killed after 2 s.
  for _ in $(seq 200); do
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)
    if [ "$state" = Z ] || [ "$state" = gone ]; then break; fi
    sleep 0.01
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((t1 - t0) / 1000))
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Both programs in turns, so a busy moment of the machine costs each alike;
# the median of 31 starts each (with 15 the medians of two runs of the same
# builds were up to 3 ms apart on this shared machine).
frame_ms() {
  local bare=() game=() i
  for i in $(seq 31); do
    bare+=("$(first_frame "$build/bare_sdl_window")")
    game+=("$(first_frame "$build/quarnex")")
  done
  bare_frame=$(printf '%s\n' "${bare[@]}" | median | awk '{printf "%.1f", $1 / 1000}')
  game_frame=$(printf '%s\n' "${game[@]}" | median | awk '{printf "%.1f", $1 / 1000}')
}

memory() { awk '/^VmRSS/ {r = $2} /^Threads/ {t = $2} END {printf "%.1f MB, %d threads", r / 1024, t}' "/proc/$1/status"; }

# exit_time PID KEYS...: milliseconds from the last key sent to the end.
exit_time() {
  local pid=$1 t0 t1
  shift
  xdotool key --delay 20 "$@"
  t0=$(now_ns)
  while kill -0 "$pid" 2>/dev/null && [ -e "/proc/$pid/stat" ] &&
    [ "$(awk '{print $3}' "/proc/$pid/stat")" != Z ]; do
    sleep 0.001
  done
  t1=$(now_ns)
  wait "$pid" 2>/dev/null || true
  awk -v d=$((t1 - t0)) 'BEGIN { printf "%.1f", d / 1e6 }'
}

title_ms=$("$build/quarnex_bench" --benchmark_filter=BM_TitleDrawing --benchmark_format=csv 2>/dev/null |
  awk -F, '/BM_TitleDrawing/ {print $3}')

echo "host_bench: $seconds s a screen, Xvfb 1280x1024 with openbox, $(nproc) cores"
printf '  %-22s %9s %9s %10s\n' "screen" "waits/s" "switch/s" "CPU ms"

# measure_pair BARE_PID GAME_PID: the two programs' CPU ms over the same
# stretch, into pair_bare and pair_game, per SECONDS_PER_SCREEN. Measured
# minutes apart the two figures each drift by 10-20 % on a shared machine,
# more than the difference they are to show; side by side a busy moment
# costs both alike, and over three times as long one moment weighs less.
measure_pair() {
  local b1 g1 b2 g2 t=$((seconds * 3))
  read -r -a b1 <<<"$(sample "$1")"
  read -r -a g1 <<<"$(sample "$2")"
  sleep "$t"
  read -r -a b2 <<<"$(sample "$1")"
  read -r -a g2 <<<"$(sample "$2")"
  pair_bare=$(awk -v c=$((b2[1] - b1[1])) 'BEGIN { printf "%.2f", c / 3e6 }')
  pair_game=$(awk -v c=$((g2[1] - g1[1])) 'BEGIN { printf "%.2f", c / 3e6 }')
  awk -v s=$((b2[0] - b1[0])) -v t="$t" -v c="$pair_bare" \
    'BEGIN { printf "  %-22s %9s %9.2f %10s\n", "bare SDL2 program", "-", s / t, c }'
  awk -v s=$((g2[0] - g1[0])) -v t="$t" -v c="$pair_game" \
    'BEGIN { printf "  %-22s %9s %9.2f %10s\n", "quarnex", "-", s / t, c }'
}

# measure_row NAME PID LOG: measure, keeping the row's figures in row[].
measure_row() {
  local line
  line=$(measure "$@")
  echo "$line"
  read -r -a row <<<"$(echo "$line" | awk '{print $(NF-2), $(NF-1), $NF}')"
}

echo "bare SDL2 window surface"
bare_log="$logs/bare.log"
(cd "$work" && QUARNEX_HOST_TRACE=1 exec "$build/bare_sdl_window" 2>"$bare_log") &
bare=$!
sleep 1
measure_row "waiting" "$bare" "$bare_log"
bare_wait=("${row[@]}")
bare_memory=$(memory "$bare")
bare_exit=$(exit_time "$bare" Escape)
bare_log="$logs/bare-play.log"
(cd "$work" && QUARNEX_HOST_TRACE=1 exec "$build/bare_sdl_window" play 2>"$bare_log") &
bare=$!
sleep 1
measure_row "play, a band a second" "$bare" "$bare_log"
bare_play=("${row[@]}")
exit_time "$bare" Escape >/dev/null
(cd "$work" && exec "$build/bare_sdl_window" play 2>/dev/null) &
bare=$!
sleep 1
measure_row "play, untraced" "$bare" ""
bare_untraced=("${row[@]}")
exit_time "$bare" Escape >/dev/null

echo "quarnex"
game_log="$logs/game.log"
(cd "$work" && QUARNEX_HOST_TRACE=1 exec "$build/quarnex" 2>"$game_log") &
game=$!
sleep 1
measure_row "title" "$game" "$game_log"
title_wait=("${row[@]}")
xdotool key space
sleep 1
measure_row "board selection" "$game" "$game_log"
selection_wait=("${row[@]}")
xdotool key p
sleep 1
measure_row "preferences dialog" "$game" "$game_log"
dialog_wait=("${row[@]}")
xdotool key Escape
sleep 0.5
xdotool key Return
sleep 3
late_from=$(wc -l <"$game_log")
measure_row "play, clock running" "$game" "$game_log"
game_play=("${row[@]}")
late=$(tail -n +"$late_from" "$game_log" |
  awk '/deadline woke/ {if ($4 > m) m = $4; n++} END {printf "%d deadlines, at most %.1f ms late", n, m}')
game_memory=$(memory "$game")
game_exit=$(exit_time "$game" alt+q x)
grep -v -e "wait returned" -e "deadline woke" -e "first lit frame" "$game_log" | sed 's/^/  stderr: /' || true

# The game as players run it: the trace's write to its log at every wake
# is the script's cost, not the game's. Each wake is one voluntary switch,
# so switch/s still counts them.
(cd "$work" && exec "$build/quarnex" 2>"$logs/untraced.log") &
game=$!
sleep 1
start_playing
measure_row "play, untraced" "$game" ""
game_untraced=("${row[@]}")
(cd "$work" && DISPLAY="$bare_display" exec "$build/bare_sdl_window" play 2>/dev/null) &
bare=$!
sleep 1
echo "play, untraced, side by side ($((seconds * 3)) s, CPU ms per $seconds s)"
measure_pair "$bare" "$game"
DISPLAY="$bare_display" exit_time "$bare" Escape >/dev/null
exit_time "$game" alt+q x >/dev/null

frame_ms
echo "play clock: $late"
echo "title drawing (model): $title_ms ms"

# check FIGURE LIMIT: "yes" when the figure is at most the limit.
check() { awk -v f="$1" -v l="$2" 'BEGIN { print (f <= l + 1e-9) ? "yes" : "NO" }'; }
mb() { echo "${1%% MB*}"; }
waits_most=$(printf '%s\n' "${title_wait[0]}" "${selection_wait[0]}" "${dialog_wait[0]}" | sort -n | tail -1)
play_waits_limit=$(awk -v b="${bare_play[0]}" 'BEGIN { printf "%.2f", b * 1.1 }')
play_cpu_limit=$(awk -v b="$pair_bare" 'BEGIN { printf "%.2f", b * 1.3 }')
frame_limit=$(awk -v b="$bare_frame" -v t="$title_ms" 'BEGIN { printf "%.1f", b * 1.1 + t }')
memory_limit=$(awk -v b="$(mb "$bare_memory")" 'BEGIN { printf "%.1f", b + 8 }')
printf '  %-30s %11s %11s %13s %5s\n' "" "bare SDL2" "quarnex" "target" "holds"
row_out() { printf '  %-30s %11s %11s %13s %5s\n' "$@"; }
row_out "waiting: wakeups/s (most)" "${bare_wait[0]}" "$waits_most" "0" "$(check "$waits_most" 0)"
row_out "play: wakeups/s" "${bare_play[0]}" "${game_play[0]}" "<= $play_waits_limit" \
  "$(check "${game_play[0]}" "$play_waits_limit")"
row_out "play: CPU ms / $seconds s" "$pair_bare" "$pair_game" \
  "<= $play_cpu_limit" "$(check "$pair_game" "$play_cpu_limit")"
row_out "play, one at a time: CPU ms" "${bare_untraced[2]}" "${game_untraced[2]}" "" ""
row_out "play, traced: CPU ms" "${bare_play[2]}" "${game_play[2]}" "" ""
row_out "exec to first frame (ms)" "$bare_frame" "$game_frame" "<= $frame_limit" \
  "$(check "$game_frame" "$frame_limit")"
row_out "resident memory (MB)" "$(mb "$bare_memory")" "$(mb "$game_memory")" "<= $memory_limit" \
  "$(check "$(mb "$game_memory")" "$memory_limit")"
row_out "threads" "${bare_memory##*, }" "${game_memory##*, }" "" ""
row_out "Exit key to end (ms)" "$bare_exit" "$game_exit" "< 100" "$(check "$game_exit" 99.99)"
