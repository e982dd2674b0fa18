// The changed rows each drawing operation reports: its bounding box clipped
// to the screen, and for text only the cells whose pixels changed. A host
// sends just these rows, so a row that changed outside them would stay
// stale in the window.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/image_block.h"
#include "platform/screen_changes.h"
#include "tests/platform/screen_fixture.h"

namespace {

using ScreenChanges = ScreenTest;

// One drawing operation and the rows it should report. Both functions run on a freshly reset
// screen, and cases that expect no rows are written as 0, -1.
struct ChangeCase {
  const char* what;
  std::function<void()> before;  // drawn first, its rows taken
  std::function<void()> draw;
  int top, bottom;  // the rows expected; bottom < top for none
};

// Stands in for before when a case needs no preparation; calling an empty std::function would
// throw.
void nothing() {}

// The rows whose pixels differ between two frames.
ChangedRows differingRows(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  // Starts as an inverted range, top 480 and bottom -1, so the first differing pixel sets both
  // ends and two equal frames leave it empty.
  ChangedRows rows{ScreenHeight, -1};
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (a[y * ScreenWidth + x] != b[y * ScreenWidth + x]) {
        rows.top = std::min(rows.top, y);
        rows.bottom = std::max(rows.bottom, y);
      }
  return rows;
}

// Returns a copy, so a frame taken before drawing stays as it was.
std::vector<std::uint8_t> frame() { return {screen.pixels.begin(), screen.pixels.end()}; }

// Rows and columns count from 1 and a text row is 16 pixels high: row 24 covers 23 * 16 = 368 to
// 383, and text running from row 3 onto row 4 covers 32 to 63.
void printAt(int row, int column, const char* text) {
  platform::locateText(row, column);
  platform::printText(text, false);
}

// The expected rows come from the clipped bounding box: a circle at y = 5 with radius 10 spans -5
// to 15 and reports 0 to 15. A shape wholly off one side reports nothing, even if its rows are on
// the screen. A fill inside a box from 10 to 20 stops short of the border, at 11 to 19.
const std::vector<ChangeCase> ChangeCases = {
    {"one pixel", nothing, [] { platform::setPixel(5, 100, 3); }, 100, 100},
    {"a pixel below the screen", nothing, [] { platform::setPixel(5, 480, 3); }, 0, -1},
    {"a line drawn upwards", nothing, [] { platform::drawLine(10, 30, 12, 3, 9); }, 3, 30},
    {"a line from above the screen", nothing, [] { platform::drawLine(-50, -20, 100, 5, 9); }, 0,
     5},
    {"a line wholly below the screen", nothing, [] { platform::drawLine(0, 500, 600, 520, 9); }, 0,
     -1},
    {"a box outline", nothing, [] { platform::drawBox(19, 14, 10, 10, 2); }, 10, 14},
    {"a filled box past the bottom", nothing, [] { platform::fillBox(30, 470, 60, 600, 4); }, 470,
     479},
    {"a filled box left of the screen", nothing, [] { platform::fillBox(-20, 5, -10, 9, 4); }, 0,
     -1},
    {"a circle cut by the top", nothing, [] { platform::drawCircle(100, 5, 10, 6); }, 0, 15},
    {"a circle of radius 0", nothing, [] { platform::drawCircle(320, 240, 0, 6); }, 240, 240},
    {"a flood fill inside a box", [] { platform::drawBox(10, 10, 30, 20, 15); },
     [] { platform::floodFill(15, 15, 3, 15); }, 11, 19},
    {"a flood fill on its border", [] { platform::drawBox(10, 10, 30, 20, 15); },
     [] { platform::floodFill(10, 10, 3, 15); }, 0, -1},
    {"a put image", [] { platform::fillBox(0, 0, 15, 4, 7); },
     [] { platform::putImage(100, 200, platform::getImage(0, 0, 15, 4), RasterOp::Pset); }, 200,
     204},
    {"the clock's text", nothing, [] { printAt(24, 65, "05 : 07"); }, 368, 383},
    {"the same text again", [] { printAt(24, 65, "05 : 07"); }, [] { printAt(24, 65, "05 : 07"); },
     0, -1},
    {"one digit of it changed", [] { printAt(24, 65, "05 : 07"); },
     [] { printAt(24, 65, "05 : 08"); }, 368, 383},
    {"text wrapping onto the next row", nothing, [] { printAt(3, 79, "abc"); }, 32, 63},
    {"two shapes far apart", nothing,
     [] {
       // There is one range, not a list, so two distant shapes also report the untouched rows
       // between them.
       platform::setPixel(0, 7, 1);
       platform::fillBox(0, 400, 3, 401, 1);
     },
     7, 401},
    {"a cleared screen", nothing, platform::clearScreen, 0, 479},
    {"a reset screen", nothing, platform::resetScreen, 0, 479},
};

TEST_F(ScreenChanges, EachOperationReportsTheRowsItChanged) {
  for (const ChangeCase& c : ChangeCases) {
    platform::resetScreen();
    c.before();
    // The reset marks the whole screen as changed, and the preparation adds its own rows. Both
    // must be taken here, or they would hide what draw reports.
    platform::takeChangedRows();
    const auto before = frame();
    c.draw();
    const ChangedRows reported = platform::takeChangedRows();
    // The ends of an empty range are not compared, only that it is empty.
    if (c.bottom < c.top) {
      EXPECT_TRUE(reported.empty()) << c.what << ": " << reported.top << ".." << reported.bottom;
    } else {
      EXPECT_EQ(reported.top, c.top) << c.what;
      EXPECT_EQ(reported.bottom, c.bottom) << c.what;
    }
    // Whatever the expectation says, no changed row may lie outside.
    const ChangedRows actual = differingRows(before, frame());
    // The reported range may be wider than the pixels that differ, as with a cleared screen that
    // was already blank, but it must never be narrower.
    if (!actual.empty()) {
      EXPECT_LE(reported.top, actual.top) << c.what;
      EXPECT_GE(reported.bottom, actual.bottom) << c.what;
    }
    EXPECT_TRUE(platform::takeChangedRows().empty()) << c.what << ": a take forgets the rows";
  }
}

TEST_F(ScreenChanges, RowsGatherUntilTakenAndPeekingKeepsThem) {
  // Drops the full-screen range left by the reset in SetUp, which would otherwise swallow rows 20
  // and 50.
  platform::takeChangedRows();
  platform::setPixel(1, 50, 2);
  // The higher row is drawn second, so the top has to be a minimum and not simply the first row
  // drawn.
  platform::setPixel(1, 20, 2);
  EXPECT_EQ(platform::changedRows().top, 20);
  EXPECT_EQ(platform::changedRows().bottom, 50);
  const ChangedRows taken = platform::takeChangedRows();
  EXPECT_EQ(taken.top, 20);
  EXPECT_EQ(taken.bottom, 50);
  EXPECT_TRUE(platform::changedRows().empty());
}

}  // namespace
