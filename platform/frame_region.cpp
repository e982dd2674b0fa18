// Looking for the differing pixels eight at a time, and the conversion of a
// region row by row: each frame row is converted once and copied for the
// other rows of its scaled block.
#include "platform/frame_region.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

namespace {

using Word = std::uint64_t;
constexpr int WordBytes = sizeof(Word);
static_assert(ScreenWidth % WordBytes == 0);

Word wordAt(const std::uint8_t* p) {
  Word w;
  std::memcpy(&w, p, WordBytes);
  return w;
}

// The byte of a differing word that comes first in memory, and last.
int firstByteOf(Word difference) {
  return std::endian::native == std::endian::little ? std::countr_zero(difference) / 8
                                                    : std::countl_zero(difference) / 8;
}

int lastByteOf(Word difference) {
  return WordBytes - 1 -
         (std::endian::native == std::endian::little ? std::countl_zero(difference) / 8
                                                     : std::countr_zero(difference) / 8);
}

// The first column before `end` (a multiple of 8) where the rows differ, or -1.
int firstDifference(const std::uint8_t* a, const std::uint8_t* b, int end) {
  for (int x = 0; x < end; x += WordBytes) {
    Word difference = wordAt(a + x) ^ wordAt(b + x);
    if (difference != 0) return x + firstByteOf(difference);
  }
  return -1;
}

// The last column from `begin` (a multiple of 8) on where the rows differ, or -1.
int lastDifference(const std::uint8_t* a, const std::uint8_t* b, int begin) {
  for (int x = ScreenWidth - WordBytes; x >= begin; x -= WordBytes) {
    Word difference = wordAt(a + x) ^ wordAt(b + x);
    if (difference != 0) return x + lastByteOf(difference);
  }
  return -1;
}

bool rowDiffers(const std::uint8_t* now, const std::uint8_t* shown, int y) {
  return std::memcmp(now + y * ScreenWidth, shown + y * ScreenWidth, ScreenWidth) != 0;
}

}  // namespace

FrameRegion differingRegion(const std::uint8_t* now, const std::uint8_t* shown, int top,
                            int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, ScreenHeight - 1);
  while (top <= bottom && !rowDiffers(now, shown, top)) ++top;
  while (top <= bottom && !rowDiffers(now, shown, bottom)) --bottom;
  if (top > bottom) return FrameRegion{};
  FrameRegion region{top, bottom, ScreenWidth, -1};
  // Each row is looked at only outside the columns already known to differ.
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* a = now + y * ScreenWidth;
    const std::uint8_t* b = shown + y * ScreenWidth;
    int searchEnd = (region.left + WordBytes - 1) / WordBytes * WordBytes;
    int first = firstDifference(a, b, std::min(searchEnd, ScreenWidth));
    if (first >= 0) region.left = std::min(region.left, first);
    int searchBegin = (region.right + 1) / WordBytes * WordBytes;
    int last = lastDifference(a, b, searchBegin);
    if (last >= 0) region.right = std::max(region.right, last);
  }
  return region;
}

FrameRegion boxOtherThan(const std::uint8_t* attributes,
                         const std::array<std::uint32_t, 16>& colors, FrameRegion region,
                         std::uint32_t background) {
  FrameRegion box;
  bool found = false;
  for (int y = region.top; y <= region.bottom; ++y) {
    const std::uint8_t* row = attributes + y * ScreenWidth;
    int first = region.left;
    while (first <= region.right && colors[row[first] & 15] == background) ++first;
    if (first > region.right) continue;
    int last = region.right;
    while (colors[row[last] & 15] == background) --last;
    if (!found) box = {y, y, first, last};
    found = true;
    box.bottom = y;
    box.left = std::min(box.left, first);
    box.right = std::max(box.right, last);
  }
  return box;
}

void regionToPixels(const std::uint8_t* attributes, const std::array<std::uint32_t, 16>& colors,
                    FrameRegion region, int scale, std::uint32_t* out, std::ptrdiff_t pitch) {
  if (region.empty()) return;
  const int width = region.width();
  for (int y = region.top; y <= region.bottom; ++y) {
    const std::uint8_t* from = attributes + y * ScreenWidth + region.left;
    std::uint32_t* row = out + (y - region.top) * scale * pitch;
    if (scale == 1) {
      for (int x = 0; x < width; ++x) row[x] = colors[from[x] & 15];
    } else {
      for (int x = 0; x < width; ++x) std::fill_n(row + x * scale, scale, colors[from[x] & 15]);
    }
    for (int copy = 1; copy < scale; ++copy)
      std::memcpy(row + copy * pitch, row, sizeof(std::uint32_t) * width * scale);
  }
}

}  // namespace platform
