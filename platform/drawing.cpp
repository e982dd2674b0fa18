// Lines, boxes, circles and the flood fill. Everything clips to the screen,
// as the VGA's viewport does, so a shape may reach past an edge.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/errors.h"
#include "platform/screen.h"
#include "platform/screen_access.h"
#include "platform/screen_changes.h"

namespace platform {

void drawLine(int x1, int y1, int x2, int y2, int color) {
  int attribute = drawingAttribute(color);
  // Bresenham, stepping along the longer axis so the line has no gaps.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (int x = x1, y = y1;;) {
    plot(x, y, attribute);
    if (x == x2 && y == y2) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
  noteRowsChanged(y1, y2);
  ++screen.changeCount;
}

void drawBox(int x1, int y1, int x2, int y2, int color) {
  int attribute = drawingAttribute(color);
  drawLine(x1, y1, x2, y1, attribute);
  drawLine(x1, y2, x2, y2, attribute);
  drawLine(x1, y1, x1, y2, attribute);
  drawLine(x2, y1, x2, y2, attribute);
}

void fillBox(int x1, int y1, int x2, int y2, int color) {
  int attribute = drawingAttribute(color);
  int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), ScreenWidth - 1);
  int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), ScreenHeight - 1);
  // A box wholly left or right of the screen clips to nothing.
  for (int y = top; y <= bottom && left <= right; ++y) {
    auto row = screen.pixels.begin() + y * ScreenWidth;
    std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(attribute));
  }
  if (left <= right) noteRowsChanged(top, bottom);
  ++screen.changeCount;
}

namespace {

// The eight mirror images of (dx, dy), each pixel once: the mirrors
// coincide on the axes and on the diagonals.
void plotOctants(int cx, int cy, int dx, int dy, int attribute) {
  int points[8][2] = {{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy},
                      {dy, dx}, {-dy, dx}, {dy, -dx}, {-dy, -dx}};
  for (int i = 0; i < 8; ++i) {
    bool duplicate = false;
    for (int j = 0; j < i; ++j)
      duplicate = duplicate || (points[i][0] == points[j][0] && points[i][1] == points[j][1]);
    if (!duplicate) plot(cx + points[i][0], cy + points[i][1], attribute);
  }
}

}  // namespace

void drawCircle(int x, int y, double radius, int color) {
  int attribute = drawingAttribute(color);
  if (!(radius >= 0)) raiseError(IllegalFunctionCall);
  // Midpoint circle: one 8-connected ring whose pixels lie within half a
  // pixel of the rounded radius.
  int r = static_cast<int>(std::lround(radius));
  int dx = r, dy = 0, decision = 1 - r;
  while (dy <= dx) {
    plotOctants(x, y, dx, dy, attribute);
    ++dy;
    if (decision < 0) {
      decision += 2 * dy + 1;
    } else {
      --dx;
      decision += 2 * (dy - dx) + 1;
    }
  }
  noteRowsChanged(y - r, y + r);
  ++screen.changeCount;
}

void floodFill(int x, int y, int paintColor, int borderColor) {
  int paint = drawingAttribute(paintColor);
  int border = borderColor == SameColor ? paint : drawingAttribute(borderColor);
  if (!onScreen(x, y) || screen.pixels[y * ScreenWidth + x] == border) return;
  // The region may already hold the paint colour, so what has been painted
  // is kept apart from the pixels' colours. Scanlines on an explicit stack:
  // a large region must not exhaust the call stack.
  std::vector<bool> visited(screen.pixels.size(), false);
  auto fillable = [&](int px, int py) {
    int at = py * ScreenWidth + px;
    return !visited[at] && screen.pixels[at] != border;
  };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!fillable(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && fillable(left - 1, sy)) --left;
    while (right < ScreenWidth - 1 && fillable(right + 1, sy)) ++right;
    noteRowsChanged(sy, sy);
    for (int px = left; px <= right; ++px) {
      visited[sy * ScreenWidth + px] = true;
      screen.pixels[sy * ScreenWidth + px] = static_cast<std::uint8_t>(paint);
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= ScreenHeight) continue;
      // One seed for each run of fillable pixels next to this span.
      for (int px = left; px <= right; ++px)
        if (fillable(px, ny) && (px == left || !fillable(px - 1, ny))) seeds.emplace_back(px, ny);
    }
  }
  ++screen.changeCount;
}

}  // namespace platform
