#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the data folder,
# where it reads its pictures and help and keeps its saved files.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/data"
exec "$root/build/quarnex"
