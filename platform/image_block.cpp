// getImage and putImage: screen rectangles to and from ImageBlocks, the
// VGA's four-plane layout that the picture file stores. Each row is handled
// eight pixels at a time, one 64-bit word holding eight attributes, so that
// saving and restoring a dialog's background costs a few microseconds.
#include "platform/image_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/errors.h"
#include "platform/screen.h"
#include "platform/screen_access.h"
#include "platform/screen_changes.h"

namespace platform {

namespace {

constexpr int MaxRowBytes = 4 * ((ScreenWidth + 7) / 8);

int stripBytes(int width) { return (width + 7) / 8; }

// Byte k of entry b is bit 7 - k of b: one plane byte spread over eight
// pixels, leftmost pixel in byte 0.
constexpr std::array<std::uint64_t, 256> SpreadBits = [] {
  std::array<std::uint64_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int k = 0; k < 8; ++k)
      table[b] |= static_cast<std::uint64_t>((b >> (7 - k)) & 1) << (8 * k);
  return table;
}();

constexpr std::uint64_t LowBits = 0x0101010101010101ull;

// Pixel k of the group in byte k, whatever the machine's byte order. A
// whole group on a little-endian machine is one plain load.
std::uint64_t loadPixels(const std::uint8_t* p, int count) {
  std::uint64_t v = 0;
  if (count == 8 && std::endian::native == std::endian::little) {
    std::memcpy(&v, p, 8);
    return v;
  }
  for (int k = 0; k < count; ++k) v |= static_cast<std::uint64_t>(p[k]) << (8 * k);
  return v;
}

void storePixels(std::uint8_t* p, int count, std::uint64_t v) {
  if (count == 8 && std::endian::native == std::endian::little) {
    std::memcpy(p, &v, 8);
    return;
  }
  for (int k = 0; k < count; ++k) p[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Bit `plane` of eight pixels as one strip byte, leftmost pixel in the top
// bit: the multiply moves bit 8k to bit 63 - k without carries.
std::uint8_t gatherPlane(std::uint64_t pixels, int plane) {
  return static_cast<std::uint8_t>((((pixels >> plane) & LowBits) * 0x8040201008040201ull) >> 56);
}

std::uint64_t combine(std::uint64_t screenPixels, std::uint64_t blockPixels, RasterOp op) {
  switch (op) {
    case RasterOp::Or: return screenPixels | blockPixels;
    case RasterOp::And: return screenPixels & blockPixels;
    case RasterOp::Preset: return blockPixels ^ (LowBits * 0x0F);
    case RasterOp::Pset: return blockPixels;
    case RasterOp::Xor: return screenPixels ^ blockPixels;
  }
  raiseError(IllegalFunctionCall);
}

// Rows start on a word boundary (a row is 4 strips), so a row's bytes are
// whole words: the low byte comes first.
void unpackRow(const ImageWord* words, int rowBytes, std::uint8_t* bytes) {
  for (int i = 0; i < rowBytes / 2; ++i) {
    auto word = static_cast<std::uint16_t>(words[i]);
    bytes[2 * i] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
  }
}

void packRow(const std::uint8_t* bytes, int rowBytes, ImageWord* words) {
  for (int i = 0; i < rowBytes / 2; ++i)
    words[i] = static_cast<ImageWord>(bytes[2 * i] | bytes[2 * i + 1] << 8);
}

void putRow(const std::uint8_t* strips, int width, std::uint8_t* target, RasterOp op) {
  int bytes = stripBytes(width);
  for (int group = 0; group < bytes; ++group) {
    std::uint64_t block = SpreadBits[strips[group]] | SpreadBits[strips[bytes + group]] << 1 |
                          SpreadBits[strips[2 * bytes + group]] << 2 |
                          SpreadBits[strips[3 * bytes + group]] << 3;
    int count = std::min(8, width - 8 * group);
    std::uint8_t* p = target + 8 * group;
    storePixels(p, count, combine(loadPixels(p, count), block, op));
  }
}

void getRow(const std::uint8_t* source, int width, std::uint8_t* strips) {
  int bytes = stripBytes(width);
  for (int group = 0; group < bytes; ++group) {
    // Pixels past the row's end load as 0, so their bits come out 0.
    std::uint64_t pixels = loadPixels(source + 8 * group, std::min(8, width - 8 * group));
    for (int plane = 0; plane < 4; ++plane)
      strips[plane * bytes + group] = gatherPlane(pixels, plane);
  }
}

}  // namespace

int imageBlockWords(int width, int height) { return 2 + 2 * height * stripBytes(width); }

void getImage(int x1, int y1, int x2, int y2, ImageWord* block) {
  if (!onScreen(x1, y1) || !onScreen(x2, y2)) raiseError(IllegalFunctionCall);
  int left = std::min(x1, x2), top = std::min(y1, y2);
  int width = std::max(x1, x2) - left + 1, height = std::max(y1, y2) - top + 1;
  block[0] = static_cast<ImageWord>(width);
  block[1] = static_cast<ImageWord>(height);
  int rowBytes = 4 * stripBytes(width);
  std::uint8_t strips[MaxRowBytes];
  for (int row = 0; row < height; ++row) {
    getRow(screen.pixels.data() + (top + row) * ScreenWidth + left, width, strips);
    packRow(strips, rowBytes, block + 2 + row * rowBytes / 2);
  }
}

ImageBlock getImage(int x1, int y1, int x2, int y2) {
  if (!onScreen(x1, y1) || !onScreen(x2, y2)) raiseError(IllegalFunctionCall);
  ImageBlock block(
      static_cast<std::size_t>(imageBlockWords(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1)));
  getImage(x1, y1, x2, y2, block.data());
  return block;
}

void putImage(int x, int y, const ImageWord* block, RasterOp op) {
  int width = block[0], height = block[1];
  if (width < 1 || height < 1 || x < 0 || y < 0 || x + width > ScreenWidth ||
      y + height > ScreenHeight)
    raiseError(IllegalFunctionCall);
  requireInRange(static_cast<int>(op), 0, 4);
  int rowBytes = 4 * stripBytes(width);
  std::uint8_t strips[MaxRowBytes];
  for (int row = 0; row < height; ++row) {
    unpackRow(block + 2 + row * rowBytes / 2, rowBytes, strips);
    putRow(strips, width, screen.pixels.data() + (y + row) * ScreenWidth + x, op);
  }
  noteRowsChanged(y, y + height - 1);
  ++screen.changeCount;
}

void putImage(int x, int y, const ImageBlock& block, RasterOp op) {
  if (block.size() < 2) raiseError(IllegalFunctionCall);
  int width = std::max<int>(block[0], 0), height = std::max<int>(block[1], 0);
  if (block.size() < static_cast<std::size_t>(imageBlockWords(width, height)))
    raiseError(IllegalFunctionCall);
  putImage(x, y, block.data(), op);
}

}  // namespace platform
