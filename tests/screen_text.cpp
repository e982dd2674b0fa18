// Text read back from the frame by matching glyph shapes. Glyphs that share
// a shape with another (space and 0 and 255, say) read as the first.
#include "tests/screen_text.h"

#include "platform/font_cp437.h"
#include "platform/screen.h"

namespace {

bool cellMatches(int row, int column, int character) {
  int x0 = 8 * (column - 1), y0 = 16 * (row - 1);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      bool lit = screen.pixels[(y0 + y) * ScreenWidth + x0 + x] != 0;
      bool glyph = (Font8x16[character][y] >> (7 - x)) & 1;
      if (lit != glyph) return false;
    }
  }
  return true;
}

char cellCharacter(int row, int column) {
  if (cellMatches(row, column, ' ')) return ' ';
  for (int c = 1; c < 256; ++c)
    if (cellMatches(row, column, c)) return static_cast<char>(c);
  return '?';
}

}  // namespace

std::string screenTextAt(int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= TextColumns; ++c) text += cellCharacter(row, c);
  return text;
}

std::string screenRow(int row) {
  std::string text = screenTextAt(row, 1, TextColumns);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool screenShows(const std::string& text) {
  for (int row = 1; row <= TextRows; ++row)
    if (screenRow(row).find(text) != std::string::npos) return true;
  return false;
}
