#!/usr/bin/env bash
# Installs what the game needs and nothing more (scripts/deps.sh --play),
# builds the game alone, without its tests, in build-play/ and starts it.
# It is started from where you are, not from data/, so it reads its
# pictures and help from the source tree and keeps your files in your own
# folder (~/.local/share/quarnex); options go to the game (./play.sh --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" --play
"$root/scripts/build.sh" "$root/build-play" -DQUARNEX_TESTS=OFF
exec "$root/build-play/quarnex" "$@"
