// Reading the screen back as text, for tests that check what a player reads:
// each 8x16 cell is matched against the font's glyphs.
#pragma once

#include <string>

// The characters in text row `row` from `column` on, `length` of them; a
// cell that holds no glyph of the font reads as '?'. Any colour counts.
std::string screenTextAt(int row, int column, int length);

// The whole text row, trailing blanks removed.
std::string screenRow(int row);

// True when `text` appears somewhere on the screen's text grid.
bool screenShows(const std::string& text);
