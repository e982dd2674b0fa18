// The little painter behind the game's pictures. Shapes are described in
// continuous coordinates of the image (pixel (x, y) covers x..x+1, y..y+1)
// and painted through the screen model's own drawLine, one horizontal run of
// equal colour at a time, so a shape is symmetric about any centre we choose
// (32x32 tiles have theirs between pixels 15 and 16) and comes out the same
// whatever algorithm the screen uses for slanted lines and circles.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/screen.h"

namespace art {

// Returned by a colour rule for a pixel it leaves alone.
constexpr int Keep = -1;

// Where on the model screen the image being drawn lies.
struct Canvas {
  int left = 0;
  int top = 0;
  int width = 32;
  int height = 32;
};

struct Point {
  double x;
  double y;
};

// Paints each pixel with the colour the rule gives for its centre.
template <class ColourAt>
void paint(const Canvas& canvas, ColourAt colourAt) {
  for (int y = 0; y < canvas.height; ++y) {
    int x = 0;
    while (x < canvas.width) {
      const int colour = colourAt(x + 0.5, y + 0.5);
      const int start = x;
      while (x < canvas.width && colourAt(x + 0.5, y + 0.5) == colour) ++x;
      if (colour != Keep)
        platform::drawLine(canvas.left + start, canvas.top + y, canvas.left + x - 1, canvas.top + y,
                           colour);
    }
  }
}

// Paints one colour wherever the test holds.
template <class Inside>
void fill(const Canvas& canvas, int colour, Inside inside) {
  paint(canvas, [&](double x, double y) { return inside(x, y) ? colour : Keep; });
}

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Screen angle of b seen from a, in degrees: 0 is right, 90 is down, so
// growing angles turn clockwise on the screen.
inline double angleOf(Point from, Point to) {
  const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

inline Point onCircle(Point centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// Even-odd test against a closed polygon.
inline bool insidePolygon(const std::vector<Point>& corners, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Point a = corners[i];
    const Point b = corners[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Whether the angle lies on the clockwise sweep from `from` to `to`.
inline bool onSweep(double degrees, double from, double to) {
  const auto wrap = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
  return wrap(degrees - from) <= wrap(to - from);
}

inline void fillPolygon(const Canvas& canvas, const std::vector<Point>& corners, int colour) {
  fill(canvas, colour, [&](double x, double y) { return insidePolygon(corners, x, y); });
}

// The same polygon moved by (dx, dy).
inline std::vector<Point> shifted(std::vector<Point> corners, double dx, double dy) {
  for (Point& p : corners) p = {p.x + dx, p.y + dy};
  return corners;
}

// A 4x4 ordered-dither threshold in 0..1 for the pixel, so that a blend of
// two attributes is spread evenly over the area it covers.
inline double ditherThreshold(double x, double y) {
  static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int ix = static_cast<int>(std::floor(x)) & 3;
  const int iy = static_cast<int>(std::floor(y)) & 3;
  return (Bayer[iy][ix] + 0.5) / 16.0;
}

}  // namespace art
