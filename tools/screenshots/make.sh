#!/usr/bin/env bash
# Makes the screenshots of the metainfo and the package again, after a
# change of what they show: make.sh BUILD_DIR runs each NAME.txt of this
# folder with quarnex-replay and writes its NAME.png into data/screenshots.
# Commit the scripts and the pictures together; ctest's ScreenshotData
# fails when a committed picture is not what its script shows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: make.sh BUILD_DIR}" && pwd)
out=$here/../../data/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in "$here"/*.txt; do
  name=$(basename "$script" .txt)
  mkdir "$work/$name"
  "$build/quarnex-replay" "$script" "$work/$name" >/dev/null
  cp "$work/$name/$name.png" "$out/$name.png"
  echo "data/screenshots/$name.png"
done
