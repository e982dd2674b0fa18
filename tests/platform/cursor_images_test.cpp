// The keyboard cursor: its two pictures, and drawing and removing it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/pointer.h"
#include "platform/screen.h"

namespace {

// Fourteen rows of eight, the white arrow itself. Its '#' pixels end up white on screen whatever
// was there before.
const std::vector<std::string> ArrowPicture = {
    "#.......", "##......", "###.....", "####....", "#####...", "######..", "#######.",
    "########", "#####...", "##.##...", "#...##..", "....##..", ".....##.", ".....##.",
};

// Sixteen rows of eleven, laid one pixel up and to the left of the arrow. Here '.' turns the
// screen black and '#' leaves it alone, the reverse of what a glance suggests.
const std::vector<std::string> MaskPicture = {
    "..#########", "...########", "....#######", ".....######", "......#####", ".......####",
    "........###", ".........##", "..........#", "...........", ".......####", "...#....###",
    "..##....###", "#####....##", "#####....##", "######...##",
};

// Reads a block byte by byte as the picture file lays it out, so the check
// does not lean on the screen code: '#' for 15, '.' for 0, '?' otherwise.
std::vector<std::string> decode(const ImageBlock& block) {
  // Each element holds two bytes, the low one first: byte 17 is the high half of block[8].
  auto byteAt = [&](int i) {
    return (static_cast<std::uint16_t>(block[i / 2]) >> (8 * (i % 2))) & 0xFF;
  };
  int width = block[0], height = block[1], stripBytes = (width + 7) / 8;
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      int attribute = 0;
      for (int plane = 0; plane < 4; ++plane) {
        // Four header bytes come first, then each row holds four plane strips in turn. In the mask
        // (two bytes a strip), pixel (9, 1) of plane 2 lies in byte 4 + 6 * 2 + 1 = 17, bit 6.
        int byte = byteAt(4 + (y * 4 + plane) * stripBytes + x / 8);
        attribute |= ((byte >> (7 - x % 8)) & 1) << plane;
      }
      row += attribute == 15 ? '#' : attribute == 0 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(CursorImages, DecodeToTheirPictures) {
  platform::buildCursorImages();
  // Two header elements, then the rows: eight pixels take one byte a plane, so two elements a row,
  // while eleven round up to two bytes and four elements.
  EXPECT_EQ(CursorArrow.size(), 2u + 14 * 2);
  EXPECT_EQ(CursorMask.size(), 2u + 16 * 4);
  EXPECT_EQ(decode(CursorArrow), ArrowPicture);
  EXPECT_EQ(decode(CursorMask), MaskPicture);
}

class KeyboardCursorDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetScreen();
    platform::resetPointer();
    // Neighbours differ by 7 modulo 16 and each row shifts by 3, so a pixel saved or restored one
    // place off shows up.
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i)
      screen.pixels[i] = static_cast<std::uint8_t>((i * 7 + i / ScreenWidth * 3) % 16);
    before = screen.pixels;
  }
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> before{};
};

// What the cursor at (x, y) should leave at pixel (px, py).
int expectedPixel(int x, int y, int px, int py, int original) {
  int ax = px - x, ay = py - y, mx = px - x + 1, my = py - y + 1;
  // The arrow is tested first because the mask is black beneath it too.
  if (ax >= 0 && ax < 8 && ay >= 0 && ay < 14 && ArrowPicture[ay][ax] == '#') return 15;
  if (mx >= 0 && mx < 11 && my >= 0 && my < 16 && MaskPicture[my][mx] == '.') return 0;
  return original;
}

TEST_F(KeyboardCursorDrawing, DrawsAWhiteArrowWithABlackRim) {
  // The corner cases are exact fits: at (1, 1) the mask starts at pixel (0, 0), and at (630, 465)
  // it ends at (639, 479). Nothing is redrawn between positions, so each one relies on the hide
  // before it.
  for (auto [x, y] : {std::pair{243, 249}, std::pair{1, 1}, std::pair{630, 465}}) {
    platform::showCursor(x, y);
    for (int py = 0; py < ScreenHeight; ++py)
      for (int px = 0; px < ScreenWidth; ++px) {
        int original = before[py * ScreenWidth + px];
        ASSERT_EQ(platform::pixelAt(px, py), expectedPixel(x, y, px, py, original))
            << "cursor at " << x << "," << y << " pixel " << px << "," << py;
      }
    platform::hideCursor();
  }
}

TEST_F(KeyboardCursorDrawing, HidingRestoresTheScreen) {
  for (auto [x, y] : {std::pair{243, 249}, std::pair{1, 1}, std::pair{630, 465}}) {
    platform::showCursor(x, y);
    // Without this check, a cursor that drew nothing would pass as restored.
    EXPECT_NE(screen.pixels, before);
    platform::hideCursor();
    EXPECT_EQ(screen.pixels, before) << "cursor at " << x << "," << y;
  }
}

TEST_F(KeyboardCursorDrawing, HidingWithoutShowingChangesNothing) {
  platform::hideCursor();
  EXPECT_EQ(screen.pixels, before);
}

}  // namespace
