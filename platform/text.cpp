// Text on the graphics screen: opaque 8x16 character cells on the 80x30
// grid, the text cursor and the text colour.
#include <string>

#include "platform/font_cp437.h"
#include "platform/screen.h"
#include "platform/screen_access.h"
#include "platform/screen_changes.h"

namespace platform {

namespace {

// Rewrites the whole cell, so text can be reprinted in place without
// clearing first (the counters and the game clock rely on it). True when a
// pixel changed: the clock is reprinted at every tick but changes once a
// second, and a screen that did not change lets the program count as idle.
bool drawCharacter(int row, int column, unsigned char code) {
  const std::uint8_t* glyph = Font8x16[code];
  auto ink = static_cast<std::uint8_t>(screen.textColor);
  std::uint8_t* cell = screen.pixels.data() + (row - 1) * 16 * ScreenWidth + (column - 1) * 8;
  bool changed = false;
  for (int y = 0; y < 16; ++y, cell += ScreenWidth) {
    std::uint8_t bits = glyph[y];
    for (int x = 0; x < 8; ++x) {
      std::uint8_t pixel = (bits & (0x80 >> x)) ? ink : 0;
      changed |= cell[x] != pixel;
      cell[x] = pixel;
    }
  }
  if (changed) noteRowsChanged((row - 1) * 16, row * 16 - 1);
  return changed;
}

// The program never moves below row 30; there the cursor stays on the last
// row rather than scrolling.
void nextRow() {
  screen.cursorColumn = 1;
  if (screen.cursorRow < TextRows) ++screen.cursorRow;
}

}  // namespace

void setTextColor(int attribute) {
  requireInRange(attribute, 0, 15);
  screen.textColor = attribute;
}

void locateText(int row, int column) {
  requireInRange(row, 1, TextRows);
  requireInRange(column, 1, TextColumns);
  screen.cursorRow = row;
  screen.cursorColumn = column;
}

void printText(std::string_view text, bool endLine) {
  // A text that filled its row to column 80 has already moved on to the
  // next row; ending its line must not skip another.
  bool wrapped = false;
  bool changed = false;
  for (char c : text) {
    changed |= drawCharacter(screen.cursorRow, screen.cursorColumn, static_cast<unsigned char>(c));
    wrapped = screen.cursorColumn == TextColumns;
    if (wrapped)
      nextRow();
    else
      ++screen.cursorColumn;
  }
  if (changed) ++screen.changeCount;
  if (endLine && !wrapped) nextRow();
}

void tabToColumn(int column) {
  requireInRange(column, 1, TextColumns);
  if (screen.cursorColumn > column) nextRow();
  int spaces = column - screen.cursorColumn;
  std::string blanks(static_cast<std::size_t>(spaces), ' ');
  printText(blanks, false);
}

}  // namespace platform
