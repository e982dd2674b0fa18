// Lines, boxes, circles and the flood fill.
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "tests/platform/screen_fixture.h"

namespace {

using Drawing = ScreenTest;

using Points = std::set<std::pair<int, int>>;

Points pixelsOf(int attribute) {
  Points points;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (pixelAt(x, y) == attribute) points.insert({x, y});
  return points;
}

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
    resetScreen();
    drawLine(c.x1, c.y1, c.x2, c.y2, 9);
    int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(litPixels(), steps + 1) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(pixelAt(c.x1, c.y1), 9);
    EXPECT_EQ(pixelAt(c.x2, c.y2), 9);
  }
}

TEST_F(Drawing, BoxesInEitherCornerOrder) {
  struct Case {
    int x1, y1, x2, y2, outline, filled;
  };
  for (Case c : {Case{7, 7, 7, 7, 1, 1}, Case{10, 10, 19, 14, 26, 50}, Case{19, 14, 10, 10, 26, 50},
                 Case{30, 5, 30, 9, 5, 5}}) {
    resetScreen();
    drawBox(c.x1, c.y1, c.x2, c.y2, 3);
    EXPECT_EQ(litPixels(), c.outline) << c.x1 << "," << c.y1;
    resetScreen();
    fillBox(c.x1, c.y1, c.x2, c.y2, 3);
    EXPECT_EQ(litPixels(), c.filled) << c.x1 << "," << c.y1;
  }
}

TEST_F(Drawing, CurrentColourIsTheTextColour) {
  setTextColor(8);
  drawLine(1, 1, 4, 1, CurrentColor);
  fillBox(1, 3, 4, 3, CurrentColor);
  setPixel(1, 5, CurrentColor);
  EXPECT_EQ(countOf(8), 9u);
}

TEST_F(Drawing, ShapesClipAtTheScreenEdge) {
  drawLine(-10, 5, 10, 5, 2);
  fillBox(630, 470, 700, 500, 2);
  drawCircle(0, 0, 27, 2);
  EXPECT_EQ(pixelAt(0, 5), 2);
  EXPECT_EQ(pixelAt(639, 479), 2);
  EXPECT_EQ(pixelAt(27, 0), 2);
}

TEST_F(Drawing, ShapesWhollyOffTheScreenDrawNothing) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (Case c : {Case{-20, 5, -5, 50}, Case{640, 5, 700, 50}, Case{5, -30, 50, -1},
                 Case{5, 480, 50, 500}, Case{-9, -9, -1, -1}}) {
    fillBox(c.x1, c.y1, c.x2, c.y2, 6);
    drawBox(c.x1, c.y1, c.x2, c.y2, 6);
    drawLine(c.x1, c.y1, c.x2, c.y2, 6);
    EXPECT_EQ(litPixels(), 0) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(Drawing, CirclesAreRoundOnePixelWideAndClosed) {
  for (double radius : {2.0, 6.0, 7.0, 20.0, 27.0, 6.6}) {
    resetScreen();
    const int cx = 100, cy = 100;
    drawCircle(cx, cy, radius, 15);
    Points ring = pixelsOf(15);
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
      bool down = ring.count({x, y - 1}) || ring.count({x, y + 1});
      EXPECT_FALSE(across && down) << radius << " at " << x << "," << y;
    }
    // Closed: a fill from the centre stays inside the ring.
    floodFill(cx, cy, 4, 15);
    EXPECT_EQ(pixelAt(cx + static_cast<int>(r) + 1, cy), 0) << radius;
    EXPECT_EQ(pixelAt(cx, cy - static_cast<int>(r) - 1), 0) << radius;
    EXPECT_EQ(pixelAt(cx + static_cast<int>(r) + 1, cy + static_cast<int>(r) + 1), 0) << radius;
  }
}

TEST_F(Drawing, FloodFillStartedOnTheBorderPaintsNothing) {
  drawBox(10, 10, 50, 50, 7);
  auto before = screen.pixels;
  floodFill(10, 30, 4, 7);
  floodFill(10, 30, 7, SameColor);
  EXPECT_EQ(screen.pixels, before);
}

TEST_F(Drawing, BlackFillWithBlackBorderErasesADot) {
  // A grey disc with a white dot on black, as a dialog's option button.
  fillBox(20, 20, 40, 40, 7);
  fillBox(29, 29, 31, 31, 15);
  floodFill(30, 30, 0, 0);
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(Drawing, FloodFillPaintsARegionOfManyColours) {
  drawBox(10, 10, 50, 50, 4);
  fillBox(11, 11, 30, 49, 2);  // already the paint colour
  fillBox(31, 11, 49, 20, 9);
  setPixel(40, 40, 15);
  setPixel(100, 100, 9);  // outside: stays
  floodFill(45, 45, 2, 4);
  EXPECT_EQ(countOf(2), 39u * 39u);
  EXPECT_EQ(countOf(4), 160u);
  EXPECT_EQ(pixelAt(100, 100), 9);
  EXPECT_EQ(pixelAt(9, 9), 0);
}

TEST_F(Drawing, FloodFillEndsAtTheScreenEdge) {
  drawLine(0, 100, 639, 100, 5);
  setTextColor(6);
  floodFill(320, 479, CurrentColor, 5);
  EXPECT_EQ(countOf(6), 640u * 379u);
  EXPECT_EQ(pixelAt(0, 99), 0);
}

TEST_F(Drawing, BadAttributesAreIllegal) {
  struct Case {
    const char* name;
    std::function<void()> operation;
  };
  for (const Case& c : std::vector<Case>{{"line", [] { drawLine(0, 0, 1, 1, 16); }},
                                         {"box", [] { drawBox(0, 0, 1, 1, -3); }},
                                         {"filled box", [] { fillBox(0, 0, 1, 1, 99); }},
                                         {"circle", [] { drawCircle(50, 50, 5, 16); }},
                                         {"negative radius", [] { drawCircle(50, 50, -1, 1); }},
                                         {"fill paint", [] { floodFill(5, 5, 16, 1); }},
                                         {"fill border", [] { floodFill(5, 5, 1, 16); }},
                                         {"pixel", [] { setPixel(5, 5, 16); }}}) {
    EXPECT_EQ(errorOf(c.operation), IllegalFunctionCall) << c.name;
  }
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(Drawing, EveryDrawingChangesTheCount) {
  struct Case {
    const char* name;
    std::function<void()> operation;
  };
  for (const Case& c : std::vector<Case>{{"line", [] { drawLine(0, 0, 1, 1, 1); }},
                                         {"box", [] { drawBox(0, 0, 1, 1, 1); }},
                                         {"filled box", [] { fillBox(0, 0, 1, 1, 1); }},
                                         {"circle", [] { drawCircle(50, 50, 5, 1); }},
                                         {"fill", [] { floodFill(5, 5, 1, 2); }},
                                         {"pixel", [] { setPixel(5, 5, 2); }},
                                         {"text", [] { printText("a", false); }},
                                         {"clear", [] { clearScreen(); }},
                                         {"palette entry", [] { setPalette(3, 0); }},
                                         {"palette list", [] { setPalette(GamePalette); }},
                                         {"standard palette", [] { setPalette(); }}}) {
    auto count = screen.changeCount;
    c.operation();
    EXPECT_NE(screen.changeCount, count) << c.name;
  }
}

// A region that reaches the screen's edges is filled to the edge pixels,
// the top row included.
TEST_F(Drawing, FloodFillReachesEveryEdgeOfTheScreen) {
  drawBox(100, 100, 200, 200, 15);
  floodFill(10, 10, 4, 15);
  for (const auto [x, y] : {std::pair{0, 0}, std::pair{320, 0}, std::pair{639, 0},
                            std::pair{0, 240}, std::pair{639, 240}, std::pair{320, 479}})
    EXPECT_EQ(pixelAt(x, y), 4) << x << "," << y;
  EXPECT_EQ(pixelAt(150, 150), 0);  // inside the border
}

}  // namespace
