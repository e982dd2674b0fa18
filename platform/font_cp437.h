// The 8x16 glyphs of the PC character set (code page 437) that printText
// draws: 16 rows a character, top row first, leftmost pixel in the top bit.
#pragma once

#include <cstdint>

extern const std::uint8_t Font8x16[256][16];
