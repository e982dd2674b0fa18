#!/usr/bin/env bash
# The real quarnex.exe, unpacked from the zip, and the installer under
# Wine, in the prefix and the X server scripts/windows_test.sh made
# (WINEPREFIX, DISPLAY): --version and a refused option are answered in a
# message box; the title's pixels equal the scripted host's frame, a click
# on board 1 makes a move, a game saved lands in %APPDATA%\Quarnex of
# Wine's profile, Alt+X ends the game with status 0, and the session's end
# rescues the changed game of a portable game (portable.txt beside the
# exe) beside the exe; the installer installs for the user alone and its
# uninstaller removes what it installed, both silently (/S), the player's
# folder staying. Every wait has a time limit.
#   windows_game_test.sh BUILD_DIR LINUX_BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 linux=$2 work=$3
wine=/usr/lib/wine/wine64 pixels="$linux/window_pixels"
# No test needs sound: Wine's ALSA driver would complain of no card.
export SDL_AUDIODRIVER=dummy
fail() { echo "windows game test: $*" >&2; sed 's/^/  game: /' "$work/game.log" >&2 2>/dev/null || true; exit 1; }
# within SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
within() {
  local end=$((SECONDS + $1)); shift
  until "$@" 2>/dev/null; do [ "$SECONDS" -lt "$end" ] || return 1; sleep 0.05; done
}
keys() { timeout 5 xdotool key --delay 60 "$@"; }
click() {
  local at
  at=$("$pixels" point "$window" "$1" "$2") || fail "no window to click in"
  timeout 5 xdotool mousemove $at click 1
}
profile="$WINEPREFIX/drive_c/users/$(id -un)"

frames="$work/frames"
cat >"$work/frames.txt" <<'SCRIPT'
time 10:00:00
wait 1
shot title.png
key Space
shot selection.png
SCRIPT
"$linux/quarnex-replay" "$work/frames.txt" "$frames" >/dev/null || fail "no scripted frames"
board=(100 110 365 365) moves=(500 270 570 290)

# The game as the zip unpacks it, in a folder of its own.
zip=$(ls "$build"/quarnex-*-win64.zip | head -n 1) || fail "no zip built"
mkdir -p "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
exe=$(ls "$work"/unpacked/*/quarnex.exe) || fail "no quarnex.exe in the zip"

echo "quarnex.exe under Wine"
# answered ARGUMENT STATUS: without a console, the answer is a message box
# (a window far smaller than the game's) that Return closes.
answered() {
  (cd "$work" && exec timeout 60 "$wine" "$exe" "$1" </dev/null >"$work/game.log" 2>&1) &
  local box width status=0
  box=$(timeout 30 xdotool search --sync --name '^Quarnex$' | head -n 1) || fail "$1: no message box"
  width=$(timeout 5 xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  [ "$width" -lt 640 ] || fail "$1: a window of $width pixels, not a message box"
  keys Return
  wait $! || status=$?
  [ "$status" -eq "$2" ] || fail "$1: status $status"
}
answered --version 0
answered --no-such-option 2
echo "quarnex.exe under Wine: --version and a refused option in a message box: passed"
(cd "$work" && exec timeout 120 "$wine" "$exe" >"$work/game.log" 2>&1) &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Quarnex$' | head -n 1) || fail "no window"
"$pixels" match "$window" "$frames/title.png" 20 || fail "not the title"
keys space
"$pixels" match "$window" "$frames/selection.png" 10 || fail "not the selection screen"
keys Return
"$pixels" still "$window" 20 "${board[@]}" || fail "the shuffle did not end"
"$pixels" grab "$window" "$work/shuffled.png" || fail "no frame"
click 341 134
"$pixels" change "$window" "$work/shuffled.png" 5 "${moves[@]}" || fail "no move counted"
keys alt+q s
sleep 0.5
timeout 5 xdotool type --delay 60 WINE
keys Return
saved="$profile/AppData/Roaming/Quarnex/WINE.XGM"
within 10 test -s "$saved" || fail "no game saved in %APPDATA%\\Quarnex"
keys alt+x
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "Alt+X ended with status $status"
echo "quarnex.exe under Wine: the title, a move, a save in %APPDATA%\\Quarnex, Alt+X: passed"

# The session's end (wineboot sends WM_QUERYENDSESSION and WM_ENDSESSION)
# in a changed game: the rescue, and the end the game makes for itself. A
# portable game this time: the rescue lands beside the exe.
: >"$(dirname "$exe")/portable.txt"
(cd "$work" && exec timeout 120 "$wine" "$exe" >"$work/game.log" 2>&1) &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Quarnex$' | head -n 1) || fail "no window"
"$pixels" match "$window" "$frames/title.png" 20 || fail "not the title"
keys space Return
"$pixels" still "$window" 20 "${board[@]}" || fail "the shuffle did not end"
"$pixels" grab "$window" "$work/shuffled.png" || fail "no frame"
click 341 134
"$pixels" change "$window" "$work/shuffled.png" 5 "${moves[@]}" || fail "no move counted"
timeout 30 "$wine" wineboot --end-session || fail "the session could not end"
status=0
wait "$game" || status=$?
[ "$status" -eq 143 ] || fail "the session's end ended the game with status $status"
within 5 test -s "$(dirname "$exe")/RESCUE.XGM" || fail "no rescue beside a portable game's exe"
[ ! -e "$profile/AppData/Roaming/Quarnex/RESCUE.XGM" ] || fail "a portable game wrote in APPDATA"
echo "quarnex.exe under Wine: a portable game's session end rescues the changed game: passed"

setup=$(ls "$build"/quarnex-*-setup.exe 2>/dev/null | head -n 1)
[ -n "$setup" ] || { echo "no installer built: not tried"; exit 0; }
installed="$profile/AppData/Local/Programs/Quarnex"
menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quarnex.lnk"
timeout 60 "$wine" "$setup" /S || fail "the installer failed"
for f in quarnex.exe QUARNEX.PIC QUARNEX.HLX README.txt FONT-LICENSE.txt uninstall.exe; do
  [ -f "$installed/$f" ] || fail "the installer did not install $f"
done
[ -f "$menu" ] || fail "no Start menu entry"
echo "mine" >"$installed/NOTES.TXT"  # the player's own file in the folder stays
# The uninstaller copies itself away and returns at once; its copy removes.
timeout 60 "$wine" "$installed/uninstall.exe" /S || fail "the uninstaller failed"
within 30 test ! -e "$installed/quarnex.exe" -a ! -e "$installed/uninstall.exe" ||
  fail "the uninstaller left the game"
[ ! -e "$menu" ] || fail "the Start menu entry stayed"
[ -f "$installed/NOTES.TXT" ] || fail "the uninstaller removed a file it did not install"
[ -s "$saved" ] || fail "the uninstaller touched the player's folder"
echo "the installer under Wine: installed and uninstalled silently: passed"
