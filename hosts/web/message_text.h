// The text of the game's message box, read back from the frame for the
// page's live region, so a screen reader says "Can't save." as a sighted
// player sees it. Text cells are opaque: each of the 8x16 pixels is the ink
// or black, so a cell reads back as exactly one glyph of the font. The box
// is known by its place: its text on row 14 from column 26, its OK button
// on row 17 from column 38, where no other screen of the game shows both.
// Header-only and free of the browser, for the tests.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cp437.h"
#include "platform/font_cp437.h"
#include "platform/screen.h"

namespace messageText {

inline constexpr int TextRow = 14, TextColumn = 26, TextWidth = 28;
inline constexpr int InsideColumn = 23, InsideWidth = 34;  // within the frame
inline constexpr int ButtonRow = 17, ButtonKColumn = 40;

// The character of a text cell (row and column from 1), or 0 when the cell
// holds no glyph of the font.
inline unsigned char cellCharacter(int row, int column) {
  const std::uint8_t* cell = screen.pixels.data() + (row - 1) * 16 * ScreenWidth + (column - 1) * 8;
  std::uint8_t bits[16];
  for (int y = 0; y < 16; ++y) {
    bits[y] = 0;
    for (int x = 0; x < 8; ++x)
      if (cell[y * ScreenWidth + x] != 0) bits[y] |= static_cast<std::uint8_t>(0x80 >> x);
  }
  for (int code = 32; code < 256; ++code) {
    bool same = true;
    for (int y = 0; y < 16 && same; ++y) same = Font8x16[code][y] == bits[y];
    if (same) return static_cast<unsigned char>(code);
  }
  return 0;
}

inline std::string rowText(int row, int column, int width) {
  std::string text;
  for (int c = column; c < column + width; ++c) {
    unsigned char character = cellCharacter(row, c);
    if (character == 0) return {};
    text += static_cast<char>(character);
  }
  return text;
}

inline bool emptyRow(int row, int column, int width) {
  return rowText(row, column, width) == std::string(width, ' ');
}

inline std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The message the box shows, in code page 437; empty when none shows.
inline std::string shownMessage() {
  if (cellCharacter(ButtonRow, ButtonKColumn) != 'K' ||
      !emptyRow(TextRow - 1, InsideColumn, InsideWidth) ||
      !emptyRow(TextRow + 1, InsideColumn, InsideWidth))
    return {};
  return trimmed(rowText(TextRow, TextColumn, TextWidth));
}

// The message as the page shows text: UTF-8.
inline std::string utf8(const std::string& message) {
  std::string text;
  for (unsigned char c : message) {
    if (c < 128) {
      text += static_cast<char>(c);
      continue;
    }
    const char16_t u = cp437::UpperHalf[c - 128];
    if (u < 0x800) {
      text += static_cast<char>(0xC0 | (u >> 6));
    } else {
      text += static_cast<char>(0xE0 | (u >> 12));
      text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (u & 0x3F));
  }
  return text;
}

}  // namespace messageText
