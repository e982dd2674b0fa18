#!/usr/bin/env bash
# Builds Quarnex for the browser in build-web/ and serves the page it makes,
# build-web/page, on http://127.0.0.1:8000 (PORT=N for another port).
# --build-only builds and stops there. Installs emscripten first when it is
# missing. The page is static files that any web server can host; its
# service worker needs HTTPS, or localhost.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh" --web
dir="$root/build-web"
# Debian's emscripten finds its JavaScript helpers (acorn) in Debian's node
# folder, which a node from elsewhere does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$dir" -j "$(nproc)"
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
port=${PORT:-8000}
echo "Quarnex: http://127.0.0.1:$port/"
cd "$dir/page" && exec python3 -m http.server "$port" --bind 127.0.0.1
