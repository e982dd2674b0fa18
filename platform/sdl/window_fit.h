// The first window's scale: the largest whole number at which the 640x480
// frame, with the window manager's decorations around it, fits the
// display's usable area (the desktop without its panels), never below 1.
// A scale the player asked for takes its place. Pure and header-only, for
// the tests.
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

inline int chooseWindowScale(DisplayArea usable, WindowDecorations decorations,
                             std::optional<int> requested = std::nullopt) {
  if (requested) return std::max(1, *requested);
  int roomX = usable.width - decorations.left - decorations.right;
  int roomY = usable.height - decorations.top - decorations.bottom;
  return std::max(1, std::min(roomX / ScreenWidth, roomY / ScreenHeight));
}
