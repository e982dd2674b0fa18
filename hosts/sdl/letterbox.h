// Where the 640x480 frame sits in the window: the largest whole-number scale
// that fits the renderer's output (real pixels, so HiDPI screens count their
// own pixels), centred, with black bars around it. Whole numbers keep every
// game pixel the same size. Pure and header-only, for the tests.
#pragma once

#include <algorithm>

#include "platform/screen.h"

struct Letterbox {
  int scale = 1;
  int x = 0, y = 0;  // top-left of the frame in output pixels
};

namespace sdl {

inline Letterbox letterboxFor(int outputWidth, int outputHeight) {
  Letterbox box;
  box.scale = std::max(1, std::min(outputWidth / ScreenWidth, outputHeight / ScreenHeight));
  box.x = (outputWidth - ScreenWidth * box.scale) / 2;
  box.y = (outputHeight - ScreenHeight * box.scale) / 2;
  return box;
}

}  // namespace sdl

// A window position (in window units, which differ from output pixels on
// HiDPI screens) to a screen pixel, clamped to the frame so a pointer over a
// bar reads as the nearest edge.
struct ScreenPoint {
  int x, y;
};

namespace sdl {

inline ScreenPoint windowToScreen(int windowX, int windowY, int windowWidth, int windowHeight,
                                  int outputWidth, int outputHeight) {
  Letterbox box = letterboxFor(outputWidth, outputHeight);
  auto axis = [&](int window, int windowSize, int outputSize, int offset, int limit) {
    long long output =
        windowSize > 0 ? static_cast<long long>(window) * outputSize / windowSize : window;
    long long pixel = output - offset;
    pixel = pixel < 0 ? -1 : pixel / box.scale;
    return static_cast<int>(std::clamp<long long>(pixel, 0, limit - 1));
  };
  return {axis(windowX, windowWidth, outputWidth, box.x, ScreenWidth),
          axis(windowY, windowHeight, outputHeight, box.y, ScreenHeight)};
}

}  // namespace sdl
