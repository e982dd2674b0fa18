// Lines, boxes, circles and the flood fill.
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "tests/platform/screen_fixture.h"

namespace {

using Drawing = ScreenTest;

using Points = std::set<std::pair<int, int>>;

// A set of coordinates, so that the circle test can ask for a pixel's neighbours and mirror images
// by position.
Points pixelsOf(int attribute) {
  Points points;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (platform::pixelAt(x, y) == attribute) points.insert({x, y});
  return points;
}

// Counts over the raw pixel array, each match adding 1.
std::size_t countOf(int attribute) {
  std::size_t count = 0;
  for (auto p : screen.pixels) count += p == attribute;
  return count;
}

TEST_F(Drawing, LinesIncludeBothEndsWithoutGaps) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (Case c : {Case{5, 5, 5, 5}, Case{0, 0, 639, 0}, Case{10, 20, 10, 3}, Case{0, 0, 99, 37},
                 Case{300, 200, 280, 260}, Case{50, 50, 20, 20}}) {
    // Cleared for each case, so the count below belongs to one line alone.
    platform::resetScreen();
    platform::drawLine(c.x1, c.y1, c.x2, c.y2, 9);
    // A line lights one pixel for each step along its longer axis, plus the starting one: (0, 0)
    // to (99, 37) takes 99 steps and lights 100 pixels. A gap or a doubled step changes the count.
    int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(litPixels(), steps + 1) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(platform::pixelAt(c.x1, c.y1), 9);
    EXPECT_EQ(platform::pixelAt(c.x2, c.y2), 9);
  }
}

TEST_F(Drawing, BoxesInEitherCornerOrder) {
  struct Case {
    int x1, y1, x2, y2, outline, filled;
  };
  // The expected counts are pixels. The 10 by 5 box has 50 inside and out, and an outline of 2 *
  // 10 + 2 * 5 - 4 = 26, the corners being shared. One pixel wide, the outline and the filled box
  // are the same five pixels.
  for (Case c : {Case{7, 7, 7, 7, 1, 1}, Case{10, 10, 19, 14, 26, 50}, Case{19, 14, 10, 10, 26, 50},
                 Case{30, 5, 30, 9, 5, 5}}) {
    platform::resetScreen();
    platform::drawBox(c.x1, c.y1, c.x2, c.y2, 3);
    EXPECT_EQ(litPixels(), c.outline) << c.x1 << "," << c.y1;
    platform::resetScreen();
    platform::fillBox(c.x1, c.y1, c.x2, c.y2, 3);
    EXPECT_EQ(litPixels(), c.filled) << c.x1 << "," << c.y1;
  }
}

TEST_F(Drawing, CurrentColourIsTheTextColour) {
  platform::setTextColor(8);
  platform::drawLine(1, 1, 4, 1, CurrentColor);
  platform::fillBox(1, 3, 4, 3, CurrentColor);
  platform::setPixel(1, 5, CurrentColor);
  // Four pixels from the line, four from the box and one single pixel, on rows 1, 3 and 5 so that
  // none overlap.
  EXPECT_EQ(countOf(8), 9u);
}

TEST_F(Drawing, ShapesClipAtTheScreenEdge) {
  // Each shape starts or ends off the screen, and the checks look at the last pixel still visible:
  // the line enters at x = 0, the box is cut at (639, 479), and of the circle round the corner
  // only a quarter can show.
  platform::drawLine(-10, 5, 10, 5, 2);
  platform::fillBox(630, 470, 700, 500, 2);
  platform::drawCircle(0, 0, 27, 2);
  EXPECT_EQ(platform::pixelAt(0, 5), 2);
  EXPECT_EQ(platform::pixelAt(639, 479), 2);
  EXPECT_EQ(platform::pixelAt(27, 0), 2);
}

TEST_F(Drawing, ShapesWhollyOffTheScreenDrawNothing) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // One case beyond each side and one beyond the top left corner. Coordinates merely clamped to
  // the screen would leave a stripe along the edge. No reset is needed between cases, since
  // nothing may be lit.
  for (Case c : {Case{-20, 5, -5, 50}, Case{640, 5, 700, 50}, Case{5, -30, 50, -1},
                 Case{5, 480, 50, 500}, Case{-9, -9, -1, -1}}) {
    platform::fillBox(c.x1, c.y1, c.x2, c.y2, 6);
    platform::drawBox(c.x1, c.y1, c.x2, c.y2, 6);
    platform::drawLine(c.x1, c.y1, c.x2, c.y2, 6);
    EXPECT_EQ(litPixels(), 0) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(Drawing, CirclesAreRoundOnePixelWideAndClosed) {
  for (double radius : {2.0, 6.0, 7.0, 20.0, 27.0, 6.6}) {
    platform::resetScreen();
    const int cx = 100, cy = 100;
    platform::drawCircle(cx, cy, radius, 15);
    Points ring = pixelsOf(15);
    // The radius is rounded to whole pixels before it is compared, so 6.6 must give the circle of
    // radius 7.
    long r = std::lround(radius);
    for (auto [x, y] : ring) {
      double distance = std::hypot(x - cx, y - cy);
      EXPECT_LT(std::abs(distance - static_cast<double>(r)), 0.75)
          << radius << " at " << x << "," << y;
      // Eight-fold symmetry: the mirror images are there too.
      EXPECT_TRUE(ring.count({2 * cx - x, y}) && ring.count({x, 2 * cy - y}) &&
                  ring.count({cx + (y - cy), cy + (x - cx)}))
          << radius;
      // One pixel wide: no corner where a step goes both across and down.
      bool across = ring.count({x - 1, y}) || ring.count({x + 1, y});
      // A pixel with neighbours both beside and above or below it is a corner the ring could do
      // without, since those two already touch diagonally.
      bool down = ring.count({x, y - 1}) || ring.count({x, y + 1});
      EXPECT_FALSE(across && down) << radius << " at " << x << "," << y;
    }
    // Closed: a fill from the centre stays inside the ring.
    platform::floodFill(cx, cy, 4, 15);
    // Just outside the ring to the right, above and on the diagonal; for radius 7 these are (108,
    // 100), (100, 92) and (108, 108). The outside is one connected black area, so a leak anywhere
    // would reach them.
    EXPECT_EQ(platform::pixelAt(cx + static_cast<int>(r) + 1, cy), 0) << radius;
    EXPECT_EQ(platform::pixelAt(cx, cy - static_cast<int>(r) - 1), 0) << radius;
    EXPECT_EQ(platform::pixelAt(cx + static_cast<int>(r) + 1, cy + static_cast<int>(r) + 1), 0)
        << radius;
  }
}

TEST_F(Drawing, FloodFillStartedOnTheBorderPaintsNothing) {
  platform::drawBox(10, 10, 50, 50, 7);
  auto before = screen.pixels;
  // The start pixel lies on the left side of the box and already has the border's attribute. The
  // second call paints with that same attribute, so neither may alter a pixel.
  platform::floodFill(10, 30, 4, 7);
  platform::floodFill(10, 30, 7, SameColor);
  EXPECT_EQ(screen.pixels, before);
}

TEST_F(Drawing, BlackFillWithBlackBorderErasesADot) {
  // A grey disc with a white dot on black, as a dialog's option button.
  platform::fillBox(20, 20, 40, 40, 7);
  // The fill starts in this dot and must run on through the grey, because only attribute 0 stops
  // it. The black around the disc is then both its limit and its paint.
  platform::fillBox(29, 29, 31, 31, 15);
  platform::floodFill(30, 30, 0, 0);
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(Drawing, FloodFillPaintsARegionOfManyColours) {
  // The sides at 10 and 50 leave 39 by 39 pixels inside. The outline has 4 * 41 - 4 = 160 pixels,
  // which must survive the fill.
  platform::drawBox(10, 10, 50, 50, 4);
  platform::fillBox(11, 11, 30, 49, 2);  // already the paint colour
  // This block and the single pixel at (40, 40) are neither paint nor border, so the fill has to
  // cover them rather than stop at them.
  platform::fillBox(31, 11, 49, 20, 9);
  platform::setPixel(40, 40, 15);
  platform::setPixel(100, 100, 9);  // outside: stays
  platform::floodFill(45, 45, 2, 4);
  EXPECT_EQ(countOf(2), 39u * 39u);
  EXPECT_EQ(countOf(4), 160u);
  EXPECT_EQ(platform::pixelAt(100, 100), 9);
  EXPECT_EQ(platform::pixelAt(9, 9), 0);
}

TEST_F(Drawing, FloodFillEndsAtTheScreenEdge) {
  platform::drawLine(0, 100, 639, 100, 5);
  platform::setTextColor(6);
  // Starts on the last row. Rows 101 to 479 lie below the line, which makes 379 full rows of 640
  // pixels, and row 99 above it must stay black.
  platform::floodFill(320, 479, CurrentColor, 5);
  EXPECT_EQ(countOf(6), 640u * 379u);
  EXPECT_EQ(platform::pixelAt(0, 99), 0);
}

TEST_F(Drawing, BadAttributesAreIllegal) {
  struct Case {
    const char* name;
    std::function<void()> operation;
  };
  // Attributes run from 0 to 15, so 16 is the first one too large. The fill is tried with a bad
  // paint and a bad border separately, as each has to be checked.
  for (const Case& c :
       std::vector<Case>{{"line", [] { platform::drawLine(0, 0, 1, 1, 16); }},
                         {"box", [] { platform::drawBox(0, 0, 1, 1, -3); }},
                         {"filled box", [] { platform::fillBox(0, 0, 1, 1, 99); }},
                         {"circle", [] { platform::drawCircle(50, 50, 5, 16); }},
                         {"negative radius", [] { platform::drawCircle(50, 50, -1, 1); }},
                         {"fill paint", [] { platform::floodFill(5, 5, 16, 1); }},
                         {"fill border", [] { platform::floodFill(5, 5, 1, 16); }},
                         {"pixel", [] { platform::setPixel(5, 5, 16); }}}) {
    EXPECT_EQ(errorOf(c.operation), IllegalFunctionCall) << c.name;
  }
  // The refusal must come before the first pixel is written, so even eight failed calls leave the
  // screen black.
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(Drawing, EveryDrawingChangesTheCount) {
  struct Case {
    const char* name;
    std::function<void()> operation;
  };
  // The cases share one screen, so their order counts: were the pixel of attribute 2 set at (5, 5)
  // before the fill, the fill would start on its own border and paint nothing.
  for (const Case& c :
       std::vector<Case>{{"line", [] { platform::drawLine(0, 0, 1, 1, 1); }},
                         {"box", [] { platform::drawBox(0, 0, 1, 1, 1); }},
                         {"filled box", [] { platform::fillBox(0, 0, 1, 1, 1); }},
                         {"circle", [] { platform::drawCircle(50, 50, 5, 1); }},
                         {"fill", [] { platform::floodFill(5, 5, 1, 2); }},
                         {"pixel", [] { platform::setPixel(5, 5, 2); }},
                         {"text", [] { platform::printText("a", false); }},
                         {"clear", [] { platform::clearScreen(); }},
                         {"palette entry", [] { platform::setPalette(3, 0); }},
                         {"palette list", [] { platform::setPalette(GamePalette); }},
                         {"standard palette", [] { platform::setPalette(); }}}) {
    // Read afresh for each case and compared only for being different, so an operation may raise
    // the count by more than one. Palette changes must count too, although they touch no pixel.
    auto count = screen.changeCount;
    c.operation();
    EXPECT_NE(screen.changeCount, count) << c.name;
  }
}

// A region that reaches the screen's edges is filled to the edge pixels,
// the top row included.
TEST_F(Drawing, FloodFillReachesEveryEdgeOfTheScreen) {
  // The box stands in the way of the fill, which has to pass round it to reach the right and
  // bottom edges.
  platform::drawBox(100, 100, 200, 200, 15);
  platform::floodFill(10, 10, 4, 15);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{320, 0}, std::pair{639, 0},
                             std::pair{0, 240}, std::pair{639, 240}, std::pair{320, 479}})
    EXPECT_EQ(platform::pixelAt(x, y), 4) << x << "," << y;
  EXPECT_EQ(platform::pixelAt(150, 150), 0);  // inside the border
}

}  // namespace
