#!/usr/bin/env bash
# The layer check fails on a tree with one upward include and names it, and
# passes on the same tree once the include is gone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check_layers.sh"
expected='low/base.h:5: includes high/top.h (rank 2 above rank 1)'

set +e
output=$("$check" "$here/upward_include")
status=$?
set -e
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
  echo "expected exit 1 and: $expected"
  echo "got exit $status and: $output"
  exit 1
fi

fixed=$(mktemp -d)
trap 'rm -rf "$fixed"' EXIT
cp -r "$here/upward_include/." "$fixed"
sed -i '/high\/top.h/d' "$fixed/low/base.h"
"$check" "$fixed" || { echo "the tree without the upward include should pass"; exit 1; }
