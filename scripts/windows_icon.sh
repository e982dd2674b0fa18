#!/usr/bin/env bash
# Packs the committed PNG icons into one Windows icon file, each PNG as it
# is (Windows reads PNG-compressed icon images): windows_icon.sh OUT.ico
# PNG... in ascending size, each square and at most 256 pixels.
set -euo pipefail
out=$1; shift
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }
{
  le16 0; le16 1; le16 $#  # reserved, an icon, the images
  offset=$((6 + 16 * $#))
  for png in "$@"; do
    # The PNG's width, from its header (bytes 16-19, big-endian).
    size=$(od -An -tu1 -j16 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
    bytes=$(stat -c %s "$png")
    printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size & 255)))"  # 256 is 0
    le16 0          # no palette, reserved
    le16 1; le16 32 # planes, bits a pixel
    le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  cat "$@"
} >"$out"
