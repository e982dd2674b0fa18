#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. It is started
# from where you are, not from data/, so it reads its pictures and help
# from the source tree and keeps your files in your own folder
# (~/.local/share/quarnex); options go to the game (./play.sh --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/quarnex" "$@"
