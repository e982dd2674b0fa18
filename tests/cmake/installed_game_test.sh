#!/usr/bin/env bash
# The game as a player gets it: installed into a temporary prefix, its
# desktop entry and metainfo validated, the manual page and icons in place,
# and the installed program run from an empty folder with SDL's dummy
# drivers. Each run types a few keys (QUARNEX_KEYS) that save the
# preferences and exit, and has a time limit besides, so none can hang.
#   installed_game_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=org.quarnex.Quarnex
for file in bin/quarnex share/quarnex/QUARNEX.PIC share/quarnex/QUARNEX.HLX \
            share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
            share/man/man6/quarnex.6.gz share/doc/quarnex/README.md \
            share/doc/quarnex/FONT-LICENSE.txt share/doc/quarnex/LICENSE \
            share/doc/quarnex/CHANGELOG.md share/doc/quarnex/screenshots/editor.png; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png" ] || fail "no $size icon"
done
desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --strict --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null ||
  appstreamcli validate --strict --no-net "$prefix/share/metainfo/$app.metainfo.xml" ||
  fail "metainfo does not validate"
gzip -dc "$prefix/share/man/man6/quarnex.6.gz" >"$work/man"
grep -q 'XDG_DATA_HOME' "$work/man" || fail "manual page"
# The version the program shows is the one of the manual page, the
# metainfo's newest release and the changelog's.
version=$("$prefix/bin/quarnex" --version | sed -n 's/^quarnex //p')
grep -q "^\.TH QUARNEX 6 [0-9-]* \"Quarnex $version\"" "$work/man" || fail "manual page version"
grep -m1 '<release ' "$prefix/share/metainfo/$app.metainfo.xml" | grep -qF "version=\"$version\"" ||
  fail "metainfo's newest release"
grep -m1 '^## ' "$prefix/share/doc/quarnex/CHANGELOG.md" | grep -qF "## $version " ||
  fail "changelog's newest release"
# A dock matches the window to its entry by the class SDL gives the window,
# the program's name.
grep -qx 'StartupWMClass=quarnex' "$prefix/share/applications/$app.desktop" || fail "StartupWMClass"

# No display, no sound, no message window, no leak report from SDL's own
# allocations in a sanitizer build.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME QUARNEX_KEYS
SaveAndExit="Enter p s Esc x"

# play FOLDER [ARGS...]: the game started in FOLDER; its status in $status.
play() {
  local folder=$1; shift
  status=0
  (cd "$folder" && timeout 60 "$game" "$@" >"$work/out" 2>"$work/err") || status=$?
}
game=$prefix/bin/quarnex

mkdir -p "$work/empty" "$work/home"
play "$work/empty" --version
[ "$status" = 0 ] && grep -q '^quarnex [0-9]' "$work/out" || fail "--version"
play "$work/empty" --help
[ "$status" = 0 ] && grep -q '^Usage: quarnex' "$work/out" || fail "--help"
play "$work/empty" --bogus
[ "$status" = 2 ] && grep -q '^Usage: quarnex' "$work/err" || fail "an unknown option: $status"

# First start from an empty folder: the player's folder is made under HOME
# and the preferences are saved there, the folder started from stays empty.
HOME=$work/home QUARNEX_KEYS=$SaveAndExit play "$work/empty"
[ "$status" = 0 ] || fail "first start ended with $status: $(cat "$work/err")"
[ -f "$work/home/.local/share/quarnex/QUARNEX.PRF" ] || fail "no preferences in the player's folder"
[ -z "$(ls -A "$work/empty")" ] || fail "files written where the game was started"

# XDG_DATA_HOME and --dir choose the folder.
XDG_DATA_HOME=$work/xdg HOME=$work/home QUARNEX_KEYS=$SaveAndExit play "$work/empty"
[ -f "$work/xdg/quarnex/QUARNEX.PRF" ] || fail "XDG_DATA_HOME is not the player's folder"
HOME=$work/home QUARNEX_KEYS=$SaveAndExit play "$work/empty" --dir "$work/chosen"
[ -f "$work/chosen/QUARNEX.PRF" ] || fail "--dir is not the player's folder"

# After the last key the window closes: on the selection screen that ends the game.
HOME=$work/home QUARNEX_KEYS="Enter" play "$work/empty"
[ "$status" = 0 ] || fail "closing the window ended with $status"

# Started in the installed data folder, the game still keeps the player's
# files in the player's folder: the installed folder is never written.
HOME=$work/home QUARNEX_KEYS=$SaveAndExit play "$prefix/share/quarnex"
[ "$status" = 0 ] || fail "a start in the data folder ended with $status: $(cat "$work/err")"
[ ! -e "$prefix/share/quarnex/QUARNEX.PRF" ] || fail "preferences written in the installed data"

# A player's folder that cannot be written does not stop play: a warning on
# the terminal, and the save that fails says so in the game.
HOME=$work/home QUARNEX_KEYS="Enter p s Esc Esc x" play "$work/empty" --dir /proc/self
[ "$status" = 0 ] && grep -q "can't write its files in /proc/.*the game plays" "$work/err" ||
  fail "an unwritable folder ended with $status: $(cat "$work/err")"

# A moved install still finds its data.
mv "$prefix" "$work/moved"
game=$work/moved/bin/quarnex
HOME=$work/home QUARNEX_KEYS=$SaveAndExit play "$work/empty"
[ "$status" = 0 ] || fail "a moved install ended with $status: $(cat "$work/out")"

# Without its data the game says so and ends with 1.
mv "$work/moved/share/quarnex" "$work/data-away"
HOME=$work/home QUARNEX_KEYS=$SaveAndExit play "$work/empty"
[ "$status" = 1 ] && grep -q "Can't find QUARNEX.PIC file." "$work/out" ||
  fail "missing data ended with $status"

echo "installed game: all checks passed"
