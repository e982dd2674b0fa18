// The keyboard cursor's two pictures: a white arrow and the mask that cuts
// a black rim round it. Both come from the numbers the game has always
// carried, one 16-bit word a pixel row, laid out as image blocks.
#include <array>
#include <cstddef>

#include "platform/pointer.h"

namespace platform {

namespace {

// An 8-pixel row is one byte a plane. Each word holds that byte twice, and
// the row stores the word twice, so all four planes get the same bits: every
// pixel is 0 or 15.
constexpr std::array<ImageWord, 14> ArrowRows = {-32640, -16192, -7968,  -3856,  -1800, -772, -258,
                                                 -1,     -1800,  -10024, -29556, 3084,  1542, 1542};

// An 11-pixel row is two bytes a plane, so one word is one plane's strip
// (pixels 1-8 in the low byte, 9-11 at the top of the high byte); the row
// stores it once per plane.
constexpr std::array<ImageWord, 16> MaskRows = {-8129, -8161, -8177, -8185, -8189, -8191,
                                                -8192, 24576, 8192,  0,     -8191, -8176,
                                                -8144, 24824, 24824, 24828};

template <std::size_t Rows>
ImageBlock blockFromRows(int width, const std::array<ImageWord, Rows>& rows, int wordsPerRow) {
  ImageBlock block{static_cast<ImageWord>(width), static_cast<ImageWord>(Rows)};
  for (ImageWord row : rows) block.insert(block.end(), wordsPerRow, row);
  return block;
}

ImageBlock arrowBlock() { return blockFromRows(8, ArrowRows, 2); }
ImageBlock maskBlock() { return blockFromRows(11, MaskRows, 4); }

}  // namespace

}  // namespace platform

// Built here as well as at start-up, so the cursor can be drawn by anything
// that runs before (or without) start-up, such as a test.
ImageBlock CursorArrow = platform::arrowBlock();
ImageBlock CursorMask = platform::maskBlock();

namespace platform {

void buildCursorImages() {
  CursorArrow = arrowBlock();
  CursorMask = maskBlock();
}

}  // namespace platform
