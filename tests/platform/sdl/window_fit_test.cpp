// The first window's scale: the largest whole scale whose window, with its
// decorations, fits the usable area; never below 1; a requested scale wins.
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/window_fit.h"

namespace {

TEST(WindowFit, TheLargestScaleWhoseDecoratedWindowFits) {
  struct Case {
    DisplayArea usable;
    WindowDecorations decorations;
    std::optional<int> requested;
    int scale;
  } cases[] = {
      {{1280, 1024}, {1, 1, 20, 1}, {}, 1},       // 1280 wide leaves no room for borders
      {{1280, 1024}, TypicalDecorations, {}, 1},  // nor does the guess before the WM says
      {{1280, 960}, {}, {}, 2},                   // exactly, without decorations
      {{1920, 1050}, {0, 0, 37, 0}, {}, 2},       // a panel and a tall title bar
      {{2560, 1400}, TypicalDecorations, {}, 2},  // 1440 rows do not fit 1400
      {{3840, 2120}, TypicalDecorations, {}, 4},
      {{640, 480}, TypicalDecorations, {}, 1},   // too small: still 1
      {{0, 0}, {}, {}, 1},                       // the area is unknown
      {{1280, 1024}, TypicalDecorations, 3, 3},  // asked for
      {{3840, 2120}, TypicalDecorations, 0, 1},  // asked for nonsense
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(chooseWindowScale(c.usable, c.decorations, c.requested), c.scale) << i;
  }
}

}  // namespace
