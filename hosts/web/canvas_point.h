// A pointer position on the page's canvas to a screen pixel. The canvas is
// shown at whatever size fits the page, so a position in CSS pixels from
// the canvas's top-left is scaled by the shown size; positions off the
// canvas (a held button dragged out of it) read as the nearest edge. Pure and
// header-only, for the tests.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

struct FramePoint {
  int x, y;
};

namespace web {

inline FramePoint canvasToScreen(double x, double y, double shownWidth, double shownHeight) {
  auto axis = [](double at, double shown, int pixels) {
    double pixel = shown > 0 ? std::floor(at * pixels / shown) : 0;
    return static_cast<int>(std::clamp(pixel, 0.0, pixels - 1.0));
  };
  return {axis(x, shownWidth, ScreenWidth), axis(y, shownHeight, ScreenHeight)};
}

}  // namespace web
