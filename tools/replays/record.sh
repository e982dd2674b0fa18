#!/usr/bin/env bash
# Records the expectations of the golden replays again, after a change of
# behaviour that is meant: record.sh BUILD_DIR [NAME...] runs each script
# NAME.txt of this folder (default: every one that has a NAME.golden) with
# quarnex-replay --record, writes NAME.golden beside it and the screens as
# PNGs into BUILD_DIR/replay-record/NAME for a look before committing.
#   tools/replays/record.sh build            # all of them
#   tools/replays/record.sh build menus      # one, or a new script
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: record.sh BUILD_DIR [NAME...]}" && pwd); shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for golden in "$here"/*.golden; do names+=("$(basename "$golden" .golden)"); done
fi
for name in "${names[@]}"; do
  rm -rf "$build/replay-record/$name"
  "$build/quarnex-replay" --record "$here/$name.golden" "$here/$name.txt" "$build/replay-record/$name"
done
