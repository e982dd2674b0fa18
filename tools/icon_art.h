// The desktop and browser icons: the title's emblem of seven balls
// (shell/title_emblem.h) painted at each icon size with smooth edges on a
// clear background. Every pixel is the average of a grid of samples of the
// emblem as the title draws it, so the small sizes keep the balls round. The
// browser's maskable icons are opaque, the title's black behind the emblem,
// which keeps inside the circle of 80 % of the side that every mask shape
// leaves whole.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_rgb.h"
#include "platform/screen.h"
#include "shell/title_emblem.h"

namespace art {

inline constexpr std::array<int, 8> IconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes a web app manifest needs for the home screen and the splash.
inline constexpr std::array<int, 2> WebIconSizes = {192, 512};

enum class IconShape { Clear, Maskable };

// The square of the title screen the icon shows: the emblem's centre, and
// half a side just beyond its outer balls' rims.
inline constexpr double EmblemCentreX = 320, EmblemCentreY = 240;
inline constexpr double EmblemHalfSide = 99;
inline constexpr int SamplesPerSide = 8;
// The emblem's outer rims lie on a circle of about EmblemHalfSide around its
// centre; a maskable icon keeps that circle within 40 % of its side.
inline constexpr double MaskableSafeRadius = 0.4;

inline bool withinDisc(double x, double y, double cx, double cy, double radius) {
  return std::hypot(x - cx, y - cy) <= radius;
}

// The attribute the title shows at a point of the screen; -1 off the balls.
inline int emblemColourAt(double x, double y) {
  for (const TitleBall& b : TitleEmblem) {
    if (!withinDisc(x, y, b.x, b.y, BallRadius + 0.5)) continue;
    if (withinDisc(x, y, b.x - HighlightOffset, b.y - HighlightOffset, HighlightRadius + 0.5))
      return HighlightColor;
    if (withinDisc(x, y, b.x - FaceOffset, b.y - FaceOffset, FaceRadius + 0.5)) return b.bright;
    return b.dark;
  }
  return -1;
}

// RGBA, row by row, not premultiplied.
inline std::vector<std::uint8_t> drawIcon(int size, IconShape shape = IconShape::Clear) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  const bool maskable = shape == IconShape::Maskable;
  const double halfSide = maskable ? EmblemHalfSide / (2 * MaskableSafeRadius) : EmblemHalfSide;
  const double step = 2 * halfSide / size;
  const double left = EmblemCentreX - halfSide, top = EmblemCentreY - halfSide;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double red = 0, green = 0, blue = 0;
      int covered = 0;
      for (int sy = 0; sy < SamplesPerSide; ++sy) {
        for (int sx = 0; sx < SamplesPerSide; ++sx) {
          const double x = left + (px + (sx + 0.5) / SamplesPerSide) * step;
          const double y = top + (py + (sy + 0.5) / SamplesPerSide) * step;
          int colour = emblemColourAt(x, y);
          if (colour < 0 && maskable) colour = 0;  // the title's black
          if (colour < 0) continue;
          const std::uint32_t argb = platform::paletteToRgb(GamePalette[colour]);
          red += (argb >> 16) & 0xFF;
          green += (argb >> 8) & 0xFF;
          blue += argb & 0xFF;
          ++covered;
        }
      }
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      if (covered == 0) continue;  // clear
      pixel[0] = static_cast<std::uint8_t>(std::lround(red / covered));
      pixel[1] = static_cast<std::uint8_t>(std::lround(green / covered));
      pixel[2] = static_cast<std::uint8_t>(std::lround(blue / covered));
      pixel[3] = static_cast<std::uint8_t>(
          std::lround(255.0 * covered / (SamplesPerSide * SamplesPerSide)));
    }
  }
  return rgba;
}

struct IconFile {
  std::string name;  // in data/icons
  int size;
  IconShape shape;
};

// Every icon the project ships.
inline std::vector<IconFile> iconFiles() {
  std::vector<IconFile> files;
  for (int size : IconSizes)
    files.push_back({"quarnex-" + std::to_string(size) + ".png", size, IconShape::Clear});
  for (int size : WebIconSizes) {
    files.push_back({"quarnex-" + std::to_string(size) + ".png", size, IconShape::Clear});
    files.push_back(
        {"quarnex-maskable-" + std::to_string(size) + ".png", size, IconShape::Maskable});
  }
  return files;
}

}  // namespace art
