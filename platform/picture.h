// The sprite table: every picture the game does not draw from lines and
// boxes (cell tiles, target-preview mini tiles, the ornament, the menu
// icon), loaded once at start-up from QUARNEX.PIC. Each image is an
// ImageBlock at a fixed word offset of the table.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string_view>

#include "platform/image_block.h"

constexpr int SpriteSheetWords = 8918;
using SpriteWords = std::array<std::int16_t, SpriteSheetWords>;

// Filled by loadPicture and never changed afterwards.
extern SpriteWords SpriteSheet;

// A 32x32 block is 258 words, a 16x16 block 66.
constexpr int TileWords = 258;
constexpr int MiniTileWords = 66;
constexpr int tileOffset(int cellCode) { return TileWords * cellCode; }  // codes 0..29
constexpr int UnusedTileSlot = 7740;  // a 31st tile slot, read but never drawn
constexpr int OrnamentTile = 7998;
constexpr int miniTileOffset(int i) { return 8256 + MiniTileWords * i; }  // i 0..8
constexpr int MenuIcon = 8850;  // up to 68 words, size as its header says
constexpr int MenuIconWords = SpriteSheetWords - MenuIcon;

// Reads QUARNEX.PIC from the current directory into SpriteSheet. Raises a
// GameError: FileNotFound when it cannot be opened, InputPastEndOfFile when
// it holds fewer than 8918 values, Overflow for a value outside the 16-bit
// range, DeviceIoError for text that is not a number. On failure the table
// is left as it was.
void loadPicture();

// The same reading rules on text already in memory (the loader and tests).
SpriteWords parsePicture(std::istream& in);
SpriteWords parsePicture(std::string_view text);

// putImage of the image that starts at word `offset`. A header that claims
// more words than the table has left raises IllegalFunctionCall instead of
// reading past the table.
void putSprite(int x, int y, int offset, RasterOp op);

// Empties the table (tests).
void resetPicture();
