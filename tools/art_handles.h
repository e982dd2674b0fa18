// The handles: grey bevelled buttons, square where the pieces are round, so
// that a handle never passes for a piece. A circular arrow marks rotation, a
// straight one a slide along its axis; two heads mean the handle works both
// ways, and they sit on the halves of the tile a click must land on to move
// that way. The void cell is an empty socket.
#pragma once

#include <cmath>
#include <vector>

#include "tools/art_raster.h"

namespace art {

// Face, rim and symbol attributes of a handle button.
struct ButtonLook {
  int face = 8;
  int lightEdge = 7;
  int highlight = 15;
  int darkEdge = 0;
  int symbol = 15;
  int symbolShadow = 0;
};

constexpr ButtonLook HandleLook{};

// A raised button on the square from `low` to `high` (both included).
inline void drawButtonBase(const Canvas& canvas, int low, int high, const ButtonLook& look) {
  const int x = canvas.left, y = canvas.top;
  platform::fillBox(x + low, y + low, x + high, y + high, look.face);
  platform::drawLine(x + low, y + low, x + high - 1, y + low, look.highlight);
  platform::drawLine(x + low, y + low, x + low, y + high - 1, look.highlight);
  platform::drawLine(x + low + 1, y + low + 1, x + high - 2, y + low + 1, look.lightEdge);
  platform::drawLine(x + low + 1, y + low + 1, x + low + 1, y + high - 2, look.lightEdge);
  platform::drawLine(x + low, y + high, x + high, y + high, look.darkEdge);
  platform::drawLine(x + high, y + low, x + high, y + high, look.darkEdge);
}

// A shape in the symbol colour with a one-pixel shadow below and right.
inline void fillRaised(const Canvas& canvas, const std::vector<Point>& corners,
                       const ButtonLook& look) {
  fillPolygon(canvas, shifted(corners, 1, 1), look.symbolShadow);
  fillPolygon(canvas, corners, look.symbol);
}

// A straight arrow through `centre` along `degrees` (screen angle), with a
// head at the front and optionally one at the back.
inline std::vector<Point> straightArrow(Point centre, double degrees, double halfLength,
                                        bool bothWays, double shaft = 1.5, double headLength = 7.5,
                                        double headWidth = 5.5) {
  const double a = degrees * std::numbers::pi / 180.0;
  const Point u{std::cos(a), std::sin(a)};
  const Point n{-u.y, u.x};
  const auto at = [&](double along, double across) {
    return Point{centre.x + u.x * along + n.x * across, centre.y + u.y * along + n.y * across};
  };
  const double front = halfLength, frontBase = halfLength - headLength;
  std::vector<Point> corners{at(front, 0), at(frontBase, headWidth), at(frontBase, shaft)};
  if (bothWays) {
    const double backBase = -frontBase;
    corners.insert(corners.end(), {at(backBase, shaft), at(backBase, headWidth), at(-front, 0),
                                   at(backBase, -headWidth), at(backBase, -shaft)});
  } else {
    corners.insert(corners.end(), {at(-front, shaft), at(-front, -shaft)});
  }
  corners.insert(corners.end(), {at(frontBase, -shaft), at(frontBase, -headWidth)});
  return corners;
}

// The head of a circular arrow that ends at `degrees` on the circle and
// points clockwise (`turn` +1) or counter-clockwise (-1).
inline std::vector<Point> turnHead(Point centre, double radius, double degrees, int turn,
                                   double headLength, double headWidth) {
  const double sweep = headLength / radius * 180.0 / std::numbers::pi;
  return {onCircle(centre, radius - headWidth, degrees),
          onCircle(centre, radius + headWidth, degrees),
          onCircle(centre, radius, degrees + turn * sweep)};
}

// A circular arrow: the band from `from` clockwise to `to`, a head at `to`
// turning clockwise when `headAtTo`, a head at `from` turning the other way
// when `headAtFrom`.
struct TurnArrow {
  double from;
  double to;
  bool headAtTo;
  bool headAtFrom;
};

inline void drawTurnArrow(const Canvas& canvas, Point centre, double radius, double thickness,
                          double headLength, double headWidth, TurnArrow arrow,
                          const ButtonLook& look) {
  std::vector<std::vector<Point>> heads;
  if (arrow.headAtTo) heads.push_back(turnHead(centre, radius, arrow.to, 1, headLength, headWidth));
  if (arrow.headAtFrom)
    heads.push_back(turnHead(centre, radius, arrow.from, -1, headLength, headWidth));
  const auto inside = [&](double x, double y) {
    const double d = distance({x, y}, centre);
    if (std::fabs(d - radius) <= thickness / 2 &&
        onSweep(angleOf(centre, {x, y}), arrow.from, arrow.to))
      return true;
    for (const auto& head : heads)
      if (insidePolygon(head, x, y)) return true;
    return false;
  };
  fill(canvas, look.symbolShadow, [&](double x, double y) { return inside(x - 1, y - 1); });
  fill(canvas, look.symbol, inside);
}

// Rotation handles 9 (two-way), 10 (clockwise) and 11 (counter-clockwise).
// On the two-way handle the right half of the arch turns clockwise and the
// left half counter-clockwise, as a click on that half does.
inline void drawRotationTile(const Canvas& canvas, int code) {
  drawButtonBase(canvas, 1, 30, HandleLook);
  const Point centre{16, 16};
  TurnArrow arrow{};
  if (code == 9) arrow = {150, 30, true, true};
  if (code == 10) arrow = {305, 215, true, false};
  if (code == 11) arrow = {325, 235, false, true};
  drawTurnArrow(canvas, centre, 9.0, 3.0, 7.5, 5.0, arrow, HandleLook);
}

// Screen angle of a slide's forward direction and how far its arrow may
// reach from the centre. The hexagonal axes take their true slant from the
// cell origins: the next row lies 32 down and 18 to the left, so its lower
// right neighbour is 18 right of that.
struct SlideAxis {
  double degrees;
  double halfLength;
};

inline SlideAxis slideAxis(int code) {
  const double hexDownRight = std::atan2(32.0, 18.0) * 180.0 / std::numbers::pi;
  const double hexDownLeft = std::atan2(32.0, -18.0) * 180.0 / std::numbers::pi;
  switch ((code - 12) / 3) {
    case 0: return {0, 12};
    case 1: return {90, 12};
    case 2: return {45, 14};
    case 3: return {135, 14};
    case 4: return {hexDownRight, 13};
    default: return {hexDownLeft, 13};
  }
}

// Slide handles 12..29: the arrow points the way the pieces move; a
// backward one-way handle turns its arrow round.
inline void drawSlideTile(const Canvas& canvas, int code) {
  drawButtonBase(canvas, 1, 30, HandleLook);
  const SlideAxis axis = slideAxis(code);
  const bool bothWays = code % 3 == 0;
  const double degrees = code % 3 == 2 ? axis.degrees + 180 : axis.degrees;
  fillRaised(canvas, straightArrow({16, 16}, degrees, axis.halfLength, bothWays), HandleLook);
}

// The void cell, seen only in the editor: a dark empty socket.
inline void drawVoidTile(const Canvas& canvas) {
  const int x = canvas.left, y = canvas.top;
  platform::drawLine(x + 3, y + 3, x + 28, y + 3, 8);
  platform::drawLine(x + 3, y + 3, x + 3, y + 28, 8);
  platform::drawLine(x + 4, y + 28, x + 28, y + 28, 8);
  platform::drawLine(x + 28, y + 4, x + 28, y + 28, 8);
  platform::fillBox(x + 15, y + 15, x + 16, y + 16, 8);
}

// Target-preview marks: a rotation handle and a slide handle.
inline void drawMiniRotation(const Canvas& canvas) {
  drawButtonBase(canvas, 1, 14, HandleLook);
  drawTurnArrow(canvas, {8, 8}, 3.6, 1.6, 3.0, 2.4, {305, 200, true, false}, HandleLook);
}

// The slide mark points along both square axes, so it fits every slide.
inline void drawMiniSlide(const Canvas& canvas) {
  drawButtonBase(canvas, 1, 14, HandleLook);
  std::vector<std::vector<Point>> arrows;
  for (double degrees : {0.0, 90.0})
    arrows.push_back(straightArrow({8, 8}, degrees, 5.5, true, 0.6, 2.6, 2.2));
  const auto inside = [&](double x, double y) {
    for (const auto& arrow : arrows)
      if (insidePolygon(arrow, x, y)) return true;
    return false;
  };
  fill(canvas, HandleLook.symbolShadow, [&](double x, double y) { return inside(x - 1, y - 1); });
  fill(canvas, HandleLook.symbol, inside);
}

}  // namespace art
