// Draws every picture of QUARNEX.PIC on the model screen, takes each with
// getImage into its place in the sprite table, and writes the table as the
// text the game reads. Shared by the generator (tools/make_picture.cpp), the
// contact sheet and the test that keeps data/QUARNEX.PIC in step with this
// code. Deterministic: the same words on every run and every machine.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image_block.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "tools/art_handles.h"
#include "tools/art_pieces.h"
#include "tools/art_raster.h"

namespace art {

// The seven piece colours around white: the game's emblem beside titles.
inline void drawOrnament(const Canvas& canvas) {
  for (int i = 0; i <= 6; ++i) {
    const Point centre = i < 6 ? onCircle({16, 16}, 10.6, -90.0 + 60.0 * i) : Point{16, 16};
    drawBall(canvas, centre, 4.9, pieceShades(i < 6 ? i + 1 : 0), 0.0);
    if (i < 6) drawGlintPixel(canvas, centre, 4.9);
  }
}

// Three beads on the black menu bar; put with Xor onto black, so it shows
// as drawn.
inline void drawMenuIcon(const Canvas& canvas) {
  const int colours[3] = {1, 3, 5};
  for (int i = 0; i < 3; ++i) {
    const Point centre{3.5 + 7.0 * i, 5.5};
    drawBall(canvas, centre, 3.6, pieceShades(colours[i]), 0.0);
    drawGlintPixel(canvas, centre, 3.6);
  }
}

inline void drawCellTile(const Canvas& canvas, int code) {
  if (code < PieceColours)
    drawPieceTile(canvas, code);
  else if (code == 7)
    drawSparePieceTile(canvas);
  else if (code == 8)
    drawVoidTile(canvas);
  else if (code <= 11)
    drawRotationTile(canvas, code);
  else
    drawSlideTile(canvas, code);
}

inline void drawMiniTile(const Canvas& canvas, int index) {
  if (index < PieceColours)
    drawMiniPiece(canvas, index);
  else if (index == 7)
    drawMiniRotation(canvas);
  else
    drawMiniSlide(canvas);
}

// One image of the table: where it starts, its size, and how it is drawn.
struct PictureImage {
  int offset;
  int width;
  int height;
  std::function<void(const Canvas&)> draw;
};

constexpr int MenuIconWidth = 21;  // 45..65 on the bar: exactly the icon's click zone
constexpr int MenuIconHeight = 11;

inline std::vector<PictureImage> pictureImages() {
  std::vector<PictureImage> images;
  for (int code = 0; code < 30; ++code)
    images.push_back(
        {platform::tileOffset(code), 32, 32, [code](const Canvas& c) { drawCellTile(c, code); }});
  images.push_back({UnusedTileSlot, 32, 32, [](const Canvas&) {}});
  images.push_back({OrnamentTile, 32, 32, drawOrnament});
  for (int i = 0; i < 9; ++i)
    images.push_back(
        {platform::miniTileOffset(i), 16, 16, [i](const Canvas& c) { drawMiniTile(c, i); }});
  images.push_back({MenuIcon, MenuIconWidth, MenuIconHeight, drawMenuIcon});
  return images;
}

// Draws one image in the top-left corner of the screen and returns it as
// getImage takes it.
inline ImageBlock drawImage(const PictureImage& image) {
  const Canvas canvas{0, 0, image.width, image.height};
  platform::fillBox(0, 0, image.width - 1, image.height - 1, 0);
  image.draw(canvas);
  return platform::getImage(0, 0, image.width - 1, image.height - 1);
}

// The whole sprite table. Draws on the model screen, which must be in
// graphics mode; the caller owns the screen before and after.
inline SpriteWords drawPictureWords() {
  SpriteWords words{};
  for (const PictureImage& image : pictureImages()) {
    const ImageBlock block = drawImage(image);
    if (image.offset + static_cast<int>(block.size()) > SpriteSheetWords)
      throw std::logic_error("picture image overruns the sprite table");
    std::copy(block.begin(), block.end(), words.begin() + image.offset);
  }
  return words;
}

// QUARNEX.PIC as text: each image starts on a line with its width and height,
// then one line per pixel row, values separated by single spaces.
inline std::string pictureText(const SpriteWords& words) {
  std::string text;
  const auto line = [&](int from, int count) {
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += ' ';
      text += std::to_string(words[from + i]);
    }
    text += '\n';
  };
  for (const PictureImage& image : pictureImages()) {
    line(image.offset, 2);
    const int rowWords = 2 * ((image.width + 7) / 8);
    for (int row = 0; row < image.height; ++row) line(image.offset + 2 + row * rowWords, rowWords);
  }
  return text;
}

}  // namespace art
