// The sprite table: every picture the game does not draw from lines and
// boxes (cell tiles, target-preview mini tiles, the ornament, the menu
// icon), loaded once at start-up from QUARNEX.PIC. Each image is an
// ImageBlock at a fixed word offset of the table.
#pragma once

#include <array>
#include <cstddef>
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
namespace platform {

constexpr int tileOffset(int cellCode) { return TileWords * cellCode; }  // codes 0..29

}  // namespace platform
constexpr int UnusedTileSlot = 7740;  // a 31st tile slot, read but never drawn
constexpr int OrnamentTile = 7998;
namespace platform {

constexpr int miniTileOffset(int i) { return 8256 + MiniTileWords * i; }  // i 0..8

}  // namespace platform
constexpr int MenuIcon = 8850;  // up to 68 words, size as its header says
constexpr int MenuIconWords = SpriteSheetWords - MenuIcon;

// Larger than any picture file of 8918 values: each value with a sign, five
// digits and a line end takes 8 bytes, and twice that leaves room for files
// spaced out by hand. A larger file, or anything but a plain file, is
// refused unread.
constexpr std::size_t PictureFileLargest = 16 * SpriteSheetWords;

namespace platform {

// Reads QUARNEX.PIC from the current directory into SpriteSheet. Raises a
// GameError: FileNotFound when it cannot be opened or is no plain file of
// at most PictureFileLargest bytes, InputPastEndOfFile when it holds fewer
// than 8918 values, Overflow for a value outside the 16-bit range,
// DeviceIoError for text that is not a number, IllegalFunctionCall for a
// table pictureDrawable refuses. On failure the table is left as it was.
void loadPicture();

// Every image the game draws has the size its place in the table gives it
// (tiles 32x32, mini tiles 16x16) and the menu icon a size that fits its 68
// words and the screen where it goes, so a table that loads is a table
// that draws. The 31st tile slot is never drawn and may hold anything.
bool pictureDrawable(const SpriteWords& words);

// The same reading rules on text already in memory (the loader and tests).
SpriteWords parsePicture(std::istream& in);
SpriteWords parsePicture(std::string_view text);

// putImage of the image that starts at word `offset`. A header that claims
// more words than the table has left raises IllegalFunctionCall instead of
// reading past the table.
void putSprite(int x, int y, int offset, RasterOp op);

// Empties the table (tests).
void resetPicture();

}  // namespace platform
