// The palette. Each hit area is 36 pixels square from its tile's top-left
// corner, so a gap between tiles belongs to the tile left of or above it;
// in the two top rows everything left of x 466 takes the first entry.
#include "editor/editor_palette.h"

#include "core/board.h"
#include "core/board_draw.h"
#include "editor/editor_loop.h"
#include "platform/screen.h"

namespace editor {

namespace {

constexpr int Pitch = 36;
constexpr int PieceRowY = 87, VoidRowY = 123, HandleRowY = 159, HandleRowsEnd = 266;

// The two top rows are the same in both grids: the pieces, with void
// first in the second row. The handles stand in families of three codes,
// one family a column, top to bottom.
// clang-format off
constexpr PaletteEntry SquarePalette[] = {
    {0, 430, 87},  {1, 466, 87},  {2, 502, 87},  {3, 538, 87},
    {VoidCode, 430, 123}, {4, 466, 123}, {5, 502, 123}, {6, 538, 123},
    {9, 412, 159}, {12, 448, 159}, {15, 484, 159}, {18, 520, 159}, {21, 556, 159},
    {10, 412, 195}, {13, 448, 195}, {16, 484, 195}, {19, 520, 195}, {22, 556, 195},
    {11, 412, 231}, {14, 448, 231}, {17, 484, 231}, {20, 520, 231}, {23, 556, 231},
};
// clang-format on

// clang-format off
constexpr PaletteEntry HexagonalPalette[] = {
    {0, 430, 87},  {1, 466, 87},  {2, 502, 87},  {3, 538, 87},
    {VoidCode, 430, 123}, {4, 466, 123}, {5, 502, 123}, {6, 538, 123},
    {9, 430, 159}, {12, 466, 159}, {24, 502, 159}, {27, 538, 159},
    {10, 430, 195}, {13, 466, 195}, {25, 502, 195}, {28, 538, 195},
    {11, 430, 231}, {14, 466, 231}, {26, 502, 231}, {29, 538, 231},
};
// clang-format on

std::int16_t code(int value) { return static_cast<std::int16_t>(value); }

// One of the two top rows: the first entry left of x 466, then three more.
std::optional<std::int16_t> topRowCode(int x, int firstCode, int nextCode) {
  if (x < 466) return code(firstCode);
  if (x <= 573) return code(nextCode + (x - 466) / Pitch);
  return std::nullopt;
}

// One family a column, i the row within the family (0..2).
std::optional<std::int16_t> handleCode(int x, int i) {
  if (!core::hexagonalGrid()) {
    if (x >= 412 && x <= 591) return code(RotationHandle + i + 3 * ((x - 412) / Pitch));
    return std::nullopt;
  }
  if (x >= 430 && x <= 501) return code(RotationHandle + i + 3 * ((x - 430) / Pitch));
  if (x >= 502 && x <= 573) return code(HexDownRightSlide + i + 3 * ((x - 502) / Pitch));
  return std::nullopt;
}

}  // namespace

std::span<const PaletteEntry> editorPalette() {
  if (core::hexagonalGrid()) return HexagonalPalette;
  return SquarePalette;
}

void drawPalette() {
  for (const PaletteEntry& e : editorPalette()) core::drawTileAt(e.x, e.y, e.code);
}

void drawPaletteMarker(int color) {
  for (const PaletteEntry& e : editorPalette()) {
    if (e.code != editorState.brush) continue;
    platform::drawBox(e.x - 3, e.y - 2, e.x + 34, e.y + 33, color);
    platform::drawBox(e.x - 2, e.y - 3, e.x + 33, e.y + 34, color);
    return;
  }
}

std::optional<std::int16_t> paletteCodeAt(int x, int y) {
  if (y >= PieceRowY && y < VoidRowY) return topRowCode(x, 0, 1);
  if (y >= VoidRowY && y < HandleRowY) return topRowCode(x, VoidCode, 4);
  if (y >= HandleRowY && y <= HandleRowsEnd) return handleCode(x, (y - HandleRowY) / Pitch);
  return std::nullopt;
}

}  // namespace editor
