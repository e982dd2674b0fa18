// getImage and putImage: the ImageBlock layout word by word, the five
// RasterOps, and blocks that do not fit the screen.
#include <vector>

#include "platform/image_block.h"
#include "tests/platform/screen_fixture.h"

namespace {

using ImageBlocks = ScreenTest;

// The layouts below are written as bit patterns such as 0xA080. The explicit cast lets them stand
// in a braced list, where a narrowing conversion would not compile.
ImageWord word(unsigned value) { return static_cast<ImageWord>(value); }

// Fills a rectangle with a pattern that uses every attribute.
void drawPattern(int left, int top, int width, int height) {
  // 7 and 16 share no factor, so any 16 neighbouring pixels of a row show all 16 attributes. The
  // step of 3 makes each row differ from the one above.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) platform::setPixel(left + x, top + y, (x * 7 + y * 3) % 16);
}

struct LayoutCase {
  const char* name;
  int width, height;
  // A row may be shorter than the width; the pixels left out count as attribute 0.
  std::vector<std::vector<int>> pixels;  // rows of attributes
  // Width and height, then for each row the planes 0 to 3 in turn, with the leftmost pixel in a
  // byte's highest bit. In the width 8 case, bit 0 of the attributes 1, 2, 4, 8, 15, 0, 3, 5 reads
  // 10001011, or 0x8B, and bit 1 reads 01001010, or 0x4A. The low byte comes first, so the first
  // word is 0x4A8B.
  ImageBlock words;
};

// Blocks worked out by hand from the plane layout.
const std::vector<LayoutCase> LayoutCases = {
    {"width 8: planes 0 and 1 in the first word, 2 and 3 in the second",
     8,
     1,
     {{1, 2, 4, 8, 15, 0, 3, 5}},
     {8, 1, word(0x4A8B), word(0x1829)}},
    {"width 11: one word a plane, first byte low",
     11,
     1,
     {{15, 0, 0, 0, 0, 0, 0, 0, 1, 2, 9}},
     {11, 1, word(0xA080), word(0x4080), word(0x0080), word(0x2080)}},
    {"width 32: two words a plane, two rows",
     32,
     2,
     {{15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
       0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 8}},
     {32, 2, word(0x0080), 0, word(0x0080), word(0x0100), word(0x0080), word(0x0100), word(0x0080),
      0, 0, 0, 0, 0, 0, 0, word(0x4000), 0}},
};

// Sets just the pixels listed, so the screen must be cleared beforehand for the rest of a short
// row to be 0.
void drawRows(int left, int top, const std::vector<std::vector<int>>& rows) {
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      platform::setPixel(left + static_cast<int>(x), top + static_cast<int>(y), rows[y][x]);
}

TEST_F(ImageBlocks, GetImageWritesTheLayoutByHand) {
  for (const LayoutCase& c : LayoutCases) {
    // Without this, pixels of the previous case would show through where the next one lists none.
    platform::resetScreen();
    drawRows(100, 50, c.pixels);
    // A lit pixel just right of the block: its bits must not leak in.
    platform::setPixel(100 + c.width, 50, 15);
    // The count includes the two header words: 11 by 1 takes 2 + 4 = 6 words, and 32 by 2 takes 2
    // + 2 * 8 = 18.
    EXPECT_EQ(platform::imageBlockWords(c.width, c.height), static_cast<int>(c.words.size()))
        << c.name;
    EXPECT_EQ(platform::getImage(100, 50, 100 + c.width - 1, 50 + c.height - 1), c.words) << c.name;
  }
}

TEST_F(ImageBlocks, PutImageReadsTheLayoutByHand) {
  for (const LayoutCase& c : LayoutCases) {
    platform::resetScreen();
    platform::putImage(3, 4, c.words, RasterOp::Pset);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const auto& row = c.pixels[static_cast<std::size_t>(y)];
        int expected = x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : 0;
        EXPECT_EQ(platform::pixelAt(3 + x, 4 + y), expected) << c.name << " at " << x << "," << y;
      }
    // At width 11 each plane has 5 spare bits at the end of its second byte; none of them may be
    // drawn.
    EXPECT_EQ(platform::pixelAt(3 + c.width, 4), 0) << c.name;
  }
}

TEST_F(ImageBlocks, XorTwiceRestoresTheScreen) {
  drawPattern(0, 0, 200, 100);
  auto before = screen.pixels;
  for (auto [w, h] : {std::pair{32, 32}, std::pair{11, 7}, std::pair{1, 1}}) {
    ImageBlock block = platform::getImage(150, 60, 150 + w - 1, 60 + h - 1);
    platform::putImage(5, 9, block, RasterOp::Xor);
    // Guards against an Xor that does nothing, which would pass the check after the second put.
    // Even the 1 by 1 block has bits to flip: its pixel is (150 * 7 + 60 * 3) % 16 = 14.
    EXPECT_NE(screen.pixels, before) << w;
    platform::putImage(5, 9, block, RasterOp::Xor);
    EXPECT_EQ(screen.pixels, before) << w;
  }
}

TEST_F(ImageBlocks, PsetOfASavedRectangleRestoresItExactly) {
  drawPattern(0, 0, 640, 480);
  auto before = screen.pixels;
  // The last rectangle ends exactly in the screen's bottom-right corner: 627 + 13 - 1 = 639 and
  // 475 + 5 - 1 = 479.
  for (auto [x, y, w, h] : {std::tuple{170, 180, 301, 117}, std::tuple{0, 0, 144, 215},
                            std::tuple{639 - 12, 479 - 4, 13, 5}}) {
    ImageBlock saved = platform::getImage(x, y, x + w - 1, y + h - 1);
    // The fill and the diagonal spoil the rectangle, so the put has to both set and clear bits to
    // bring it back.
    platform::fillBox(x, y, x + w - 1, y + h - 1, 9);
    platform::drawLine(x, y, x + w - 1, y + h - 1, 2);
    platform::putImage(x, y, saved, RasterOp::Pset);
    EXPECT_EQ(screen.pixels, before) << w << "x" << h;
  }
}

TEST_F(ImageBlocks, RasterOpsCombineTheFourBits) {
  struct Case {
    RasterOp op;
    int result;
  };
  // s is the screen and b the block. Their four bits cover every pairing of 0 and 1, so each
  // result is the op's whole truth table. Preset ignores the screen and inverts the block: 0110
  // becomes 1001.
  const int s = 0b1010, b = 0b0110;
  for (Case c :
       {Case{RasterOp::Or, 0b1110}, Case{RasterOp::And, 0b0010}, Case{RasterOp::Preset, 0b1001},
        Case{RasterOp::Pset, 0b0110}, Case{RasterOp::Xor, 0b1100}}) {
    platform::fillBox(0, 0, 20, 20, b);
    // The block is 13 by 3. Put at (1, 1), it ends at (13, 3), and (14, 1) is the first pixel
    // beside it, which must keep s.
    ImageBlock block = platform::getImage(0, 0, 12, 2);
    platform::fillBox(0, 0, 20, 20, s);
    platform::putImage(1, 1, block, c.op);
    EXPECT_EQ(platform::pixelAt(1, 1), c.result) << static_cast<int>(c.op);
    EXPECT_EQ(platform::pixelAt(13, 3), c.result) << static_cast<int>(c.op);
    EXPECT_EQ(platform::pixelAt(14, 1), s) << static_cast<int>(c.op);
  }
}

TEST_F(ImageBlocks, CornersMayComeInEitherOrder) {
  drawPattern(0, 0, 64, 64);
  EXPECT_EQ(platform::getImage(40, 30, 10, 5), platform::getImage(10, 5, 40, 30));
}

TEST_F(ImageBlocks, BlocksOffTheScreenAreIllegal) {
  ImageBlock tile = platform::getImage(0, 0, 31, 31);
  ImageBlock empty = {0, 5};
  // The header still says 32 by 32 while the last word is missing, so the length has to be checked
  // against the header.
  ImageBlock cutShort(tile.begin(), tile.end() - 1);
  struct Case {
    const char* name;
    std::function<void()> operation;
  };
  // The tile is 32 pixels each way: from 609 it would reach column 640, and from 449 row 480, each
  // one past the last.
  for (const Case& c : std::vector<Case>{
           {"right edge", [&] { platform::putImage(609, 0, tile, RasterOp::Pset); }},
           {"bottom edge", [&] { platform::putImage(0, 449, tile, RasterOp::Pset); }},
           {"left of the screen", [&] { platform::putImage(-1, 0, tile, RasterOp::Pset); }},
           {"above the screen", [&] { platform::putImage(0, -1, tile, RasterOp::Xor); }},
           {"no width", [&] { platform::putImage(0, 0, empty, RasterOp::Pset); }},
           {"no header", [&] { platform::putImage(0, 0, ImageBlock{}, RasterOp::Pset); }},
           {"fewer words than its rows",
            [&] { platform::putImage(0, 0, cutShort, RasterOp::Pset); }},
           {"unknown op", [&] { platform::putImage(0, 0, tile, static_cast<RasterOp>(5)); }},
           {"get past the edge", [&] { platform::getImage(600, 0, 640, 10); }},
           {"get above the screen", [&] { platform::getImage(0, -1, 10, 10); }}}) {
    EXPECT_EQ(errorOf(c.operation), IllegalFunctionCall) << c.name;
  }
  // The furthest place that fits, 608 + 31 = 639 and 448 + 31 = 479. Here errorOf gives 0, meaning
  // no error was raised.
  EXPECT_EQ(errorOf([&] { platform::putImage(608, 448, tile, RasterOp::Pset); }), 0);
}

TEST_F(ImageBlocks, PuttingChangesTheCount) {
  ImageBlock tile = platform::getImage(0, 0, 7, 7);
  auto count = screen.changeCount;
  platform::putImage(8, 8, tile, RasterOp::Or);
  // The count only has to differ; the test asks for no particular step.
  EXPECT_NE(screen.changeCount, count);
}

}  // namespace
