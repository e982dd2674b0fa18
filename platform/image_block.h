// ImageBlock: a rectangle of pixels in the layout the picture file uses.
// Word 0 is the width, word 1 the height, then each row as four plane strips
// (plane 0 first) of ceil(width/8) bytes, leftmost pixel in the top bit.
// Words are 16-bit, low byte first, whatever the machine's byte order.
#pragma once

#include <cstdint>
#include <vector>

enum class RasterOp : int { Or = 0, And = 1, Preset = 2, Pset = 3, Xor = 4 };

using ImageWord = std::int16_t;
using ImageBlock = std::vector<ImageWord>;

namespace platform {

// Words a block of w x h pixels occupies (header included).
int imageBlockWords(int width, int height);

// Copies the rectangle with corners (x1,y1) and (x2,y2), both included.
ImageBlock getImage(int x1, int y1, int x2, int y2);
// The same into caller storage of at least imageBlockWords words.
void getImage(int x1, int y1, int x2, int y2, ImageWord* block);

// Draws the block with its top-left pixel at (x, y). A block that does not
// lie entirely on the screen raises IllegalFunctionCall.
void putImage(int x, int y, const ImageWord* block, RasterOp op);
// The same for a block held whole; one shorter than its header says (or an
// empty one) raises IllegalFunctionCall instead of being read past its end.
void putImage(int x, int y, const ImageBlock& block, RasterOp op);

}  // namespace platform
