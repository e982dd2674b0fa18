// The first window's scale: the largest whole number at which the 640x480
// frame, with the window manager's decorations around it, fits the
// display's usable area (the desktop without its panels), never below 1.
// A scale the player asked for takes its place when it fits, and is lowered
// to that one when it does not: a window larger than the desktop has its
// title bar out of reach. Pure and header-only, for the tests.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/screen.h"

struct DisplayArea {
  int width = 0, height = 0;
};

// The frame around the window's inside: title bar and borders.
struct WindowDecorations {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Used until the window manager says what it draws: a title bar and thin
// borders, so a desktop exactly as wide as a scale's frame is too narrow.
constexpr WindowDecorations TypicalDecorations{2, 2, 32, 2};

namespace sdl {

inline int chooseWindowScale(DisplayArea usable, WindowDecorations decorations,
                             std::optional<int> requested = std::nullopt) {
  int roomX = usable.width - decorations.left - decorations.right;
  int roomY = usable.height - decorations.top - decorations.bottom;
  int fits = std::max(1, std::min(roomX / ScreenWidth, roomY / ScreenHeight));
  if (!requested) return fits;
  int asked = std::max(1, *requested);
  return usable.width > 0 && usable.height > 0 ? std::min(asked, fits) : asked;
}

}  // namespace sdl
