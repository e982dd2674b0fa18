// Shared by the files that draw into the screen model: checking attributes
// and writing pixels. Not for the rest of the game, which draws only through
// the operations of screen.h and image_block.h.
#pragma once

#include "platform/screen.h"

namespace platform {

// An attribute 0..15, or CurrentColor for the text colour; anything else
// raises IllegalFunctionCall.
int drawingAttribute(int color);

// Raises IllegalFunctionCall unless lowest <= value <= highest.
void requireInRange(int value, int lowest, int highest);

inline bool onScreen(int x, int y) {
  return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

// Off-screen pixels are dropped, as the VGA clips to its viewport.
inline void plot(int x, int y, int attribute) {
  if (onScreen(x, y)) screen.pixels[y * ScreenWidth + x] = static_cast<std::uint8_t>(attribute);
}

}  // namespace platform
