// The pieces: one lit ball per colour, shaded from the colour's dark
// attribute to its bright one with a white glint, each marked with a shape
// of its own so that the colours can be told apart without seeing colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "tools/art_raster.h"

namespace art {

constexpr int PieceColours = 7;

// The attributes a piece colour is shaded through, darkest first, and the
// light level (0..1) at which each next one takes over. Colour k of 1..6 is
// dark k and bright k + 8; colour 0 is white, shaded through the two greys.
struct Shades {
  std::vector<int> colours;
  std::vector<double> edges;  // one fewer than colours
};

inline Shades pieceShades(int piece) {
  if (piece == 0) return {{8, 7, 15}, {0.22, 0.55}};
  return {{piece, piece + 8}, {0.3}};
}

// The attribute the engraved mark of a piece is cut in, and the lit edge
// below and right of the cut.
constexpr int MarkColour = 0;
constexpr int MarkEdgeColour = 15;

// The shade for a light level, dithered over a narrow band at each edge.
inline int shadeAt(const Shades& shades, double light, double x, double y) {
  constexpr double Band = 0.16;
  std::size_t i = 0;
  while (i < shades.edges.size()) {
    const double spread = std::clamp((light - shades.edges[i]) / Band + 0.5, 0.0, 1.0);
    if (spread <= ditherThreshold(x, y)) break;
    ++i;
  }
  return shades.colours[i];
}

// A ball lit from the upper left: diffuse light walks the shades, a tight
// glint in white sits above and left of the centre.
inline void drawBall(const Canvas& canvas, Point centre, double radius, const Shades& shades,
                     double glint = 1.0) {
  const double lx = -0.45, ly = -0.55, lz = 0.70;  // unit vector towards the light
  const double hx = -0.40, hy = -0.45, hz = 0.80;  // halfway between light and eye
  paint(canvas, [&](double x, double y) {
    const double dx = (x - centre.x) / radius;
    const double dy = (y - centre.y) / radius;
    const double d2 = dx * dx + dy * dy;
    if (d2 > 1.0) return Keep;
    const double dz = std::sqrt(1.0 - d2);
    const double diffuse = std::clamp(dx * lx + dy * ly + dz * lz, 0.0, 1.0);
    const double shine = std::pow(std::max(0.0, dx * hx + dy * hy + dz * hz), 40.0) * glint;
    if (shine > 0.5) return 15;
    return shadeAt(shades, diffuse, x, y);
  });
}

// A small ball's glint, one pixel where the light catches it.
inline void drawGlintPixel(const Canvas& canvas, Point centre, double radius) {
  const int x = static_cast<int>(std::floor(centre.x - 0.45 * radius));
  const int y = static_cast<int>(std::floor(centre.y - 0.5 * radius));
  platform::setPixel(canvas.left + x, canvas.top + y, 15);
}

// The mark of each colour in units of its half size, centre 0,0:
// ring, square, triangle, diamond, plus, star, saltire.
inline bool insideMark(int piece, double u, double v) {
  const double au = std::fabs(u), av = std::fabs(v);
  switch (piece) {
    case 0: {
      const double d = std::hypot(u, v);
      return d >= 0.45 && d <= 1.0;
    }
    case 1: return au <= 0.8 && av <= 0.8;
    case 2: return v <= 0.75 && au <= (v + 1.05) * 0.62;
    case 3: return au + av <= 1.1;
    case 4: return (au <= 0.32 && av <= 1.0) || (av <= 0.32 && au <= 1.0);
    case 5: {
      std::vector<Point> star;
      for (int i = 0; i < 10; ++i)
        star.push_back(onCircle({0, 0.1}, i % 2 ? 0.52 : 1.22, -90.0 + 36.0 * i));
      return insidePolygon(star, u, v);
    }
    default: {
      const double p = std::fabs(u + v) / std::sqrt(2.0), q = std::fabs(u - v) / std::sqrt(2.0);
      return (p <= 0.3 && q <= 1.1) || (q <= 0.3 && p <= 1.1);
    }
  }
}

// The mark cut into the ball: dark, with a lit lower-right edge.
inline void drawMark(const Canvas& canvas, int piece, Point centre, double size) {
  const auto inside = [&](double x, double y) {
    return insideMark(piece, (x - centre.x) / size, (y - centre.y) / size);
  };
  fill(canvas, MarkEdgeColour, [&](double x, double y) { return inside(x - 1, y - 1); });
  fill(canvas, MarkColour, inside);
}

// Tile of piece colour 0..6.
inline void drawPieceTile(const Canvas& canvas, int piece) {
  const Point centre{16, 16};
  drawBall(canvas, centre, 14.5, pieceShades(piece));
  drawMark(canvas, piece, {16.5, 16.5}, 5.2);
}

// Piece code 7 is never on a board: an unlit grey bead.
inline void drawSparePieceTile(const Canvas& canvas) {
  drawBall(canvas, {16, 16}, 13.5, {{8, 7}, {0.75}}, 0.0);
}

// The marks again for the target preview, drawn pixel by pixel: at half
// size the outlines above would blur into blots.
inline const std::vector<const char*>& miniMark(int piece) {
  static const std::vector<const char*> marks[PieceColours] = {
      {".###.", "#...#", "#...#", "#...#", ".###."},
      {"#####", "#####", "#####", "#####", "#####"},
      {"...#...", "..###..", ".#####.", "#######"},
      {"..#..", ".###.", "#####", ".###.", "..#.."},
      {"..##..", "..##..", "######", "######", "..##..", "..##.."},
      {"...#...", "..###..", "#######", ".#####.", ".##.##.", ".#...#."},
      {"##...##", ".##.##.", "..###..", ".##.##.", "##...##"},
  };
  return marks[piece];
}

// The target preview's piece, half size.
inline void drawMiniPiece(const Canvas& canvas, int piece) {
  drawBall(canvas, {8, 8}, 7.5, pieceShades(piece));
  const auto& rows = miniMark(piece);
  const int width = static_cast<int>(std::string_view(rows[0]).size());
  const int height = static_cast<int>(rows.size());
  const int left = canvas.left + 8 - width / 2, top = canvas.top + 8 - height / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (rows[y][x] == '#') platform::setPixel(left + x, top + y, MarkColour);
}

}  // namespace art
