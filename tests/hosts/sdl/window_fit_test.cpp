// The first window's scale: the largest whole scale whose window, with its
// decorations, fits the usable area; never below 1; a requested scale wins
// when it fits and is lowered to that one when it does not.
#include <gtest/gtest.h>

#include <optional>

#include "hosts/sdl/window_fit.h"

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
      {{640, 480}, TypicalDecorations, {}, 1},    // too small: still 1
      {{0, 0}, {}, {}, 1},                        // the area is unknown
      {{3840, 2120}, TypicalDecorations, 3, 3},   // asked for, and it fits
      {{3840, 2120}, TypicalDecorations, 4, 4},   // exactly the largest that fits
      {{3840, 2120}, TypicalDecorations, 0, 1},   // asked for nonsense
      {{1920, 1080}, TypicalDecorations, 16, 2},  // too large: the largest that fits
      {{1280, 1024}, TypicalDecorations, 3, 1},   // not even 2 fits
      {{800, 600}, {}, 2, 1},                     // a small screen
      {{0, 0}, {}, 5, 5},                         // the area is unknown: as asked
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(sdl::chooseWindowScale(c.usable, c.decorations, c.requested), c.scale) << i;
  }
}

}  // namespace
