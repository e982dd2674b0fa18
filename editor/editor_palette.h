// The editor's palette: the codes offered for painting, shown as their
// tiles to the right of the board well, the marker around the brush, and
// the hit test that turns a click there into a code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

struct PaletteEntry {
  std::int16_t code;
  int x, y;  // top-left pixel of the code's tile
};

namespace editor {

// The entries of the current grid kind: pieces 0..6 and void in both,
// handles 9..23 on square grids and 9..14 with 24..29 on hexagonal ones.
std::span<const PaletteEntry> editorPalette();

// Every entry's tile.
void drawPalette();

// The double outline around the brush's entry: colour 15 shows it, 0
// erases it.
void drawPaletteMarker(int color);

// The code a click at (x, y), x > 405, selects; nothing where the click
// leaves the brush as it is.
std::optional<std::int16_t> paletteCodeAt(int x, int y);

}  // namespace editor
