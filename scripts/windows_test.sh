#!/usr/bin/env bash
# The Windows build's tests under Wine: the unit tests and every golden
# replay, built for Windows with the scripted host, must pass as on Linux,
# byte for byte and pixel for pixel. With quarnex.exe built and the Linux
# build's quarnex-replay and window_pixels at hand, the real game too: its
# title's pixels equal the scripted host's frame, a click on board 1 makes
# a move, a game saved lands in %APPDATA%\Quarnex of Wine's profile, and
# Alt+X ends it with status 0; and the installer installs and uninstalls
# silently. Wine runs in a prefix of its own and an X server of its own
# (Xvfb, which names its display through -displayfd); every wait has a
# time limit, and the server, Wine and the prefix are gone at the end,
# whatever happened.
#   windows_test.sh BUILD_DIR [LINUX_BUILD_DIR]   (scripts/windows.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
linux=${2:+$(cd "$2" && pwd)}
wine=/usr/lib/wine/wine64
work=$(mktemp -d "${TMPDIR:-/tmp}/quarnex-wine-XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
xvfb=
cleanup() {
  # wineserver -k ends every Wine process of this prefix, and the server.
  timeout 20 /usr/lib/wine/wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null || true
    timeout 5 tail --pid="$xvfb" -f /dev/null 2>/dev/null || kill -KILL "$xvfb" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "windows test: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

timeout 120 "$wine" wineboot --init >/dev/null 2>&1
# Wine's own path of a file of this machine.
winpath() { echo "Z:$1" | tr / '\\'; }

failed=0
echo "Windows unit tests under Wine"
if ! (cd "$work" && timeout 600 "$wine" "$build/quarnex_tests.exe" --gtest_brief=1 \
      >"$work/tests.log" 2>&1); then
  grep -v '^quarnex: ' "$work/tests.log" | tail -n 60 >&2
  failed=1
fi
tail -n 2 "$work/tests.log"
for golden in "$root"/tools/replays/*.golden; do
  name=$(basename "$golden" .golden)
  if (cd "$work" && timeout 300 "$wine" "$build/quarnex-replay.exe" --golden "$(winpath "$golden")" \
        "$(winpath "$root/tools/replays/$name.txt")" "$(winpath "$work/replay-$name")" \
        >"$work/replay-$name.log" 2>&1); then
    echo "ReplayGolden.$name under Wine: passed"
  else
    echo "ReplayGolden.$name under Wine: FAILED" >&2
    sed 's/^/  /' "$work/replay-$name.log" >&2
    failed=1
  fi
done
[ -f "$build/quarnex.exe" ] || { echo "quarnex.exe not built: only the tests above ran"; exit "$failed"; }
if [ -z "$linux" ] || [ ! -x "$linux/window_pixels" ] || [ ! -x "$linux/quarnex-replay" ]; then
  echo "no Linux build with window_pixels: the real game under Wine is not tried"
  exit "$failed"
fi
"$root/scripts/windows_game_test.sh" "$build" "$linux" "$work" || failed=1
exit "$failed"
