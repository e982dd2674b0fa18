// The frame as true colour, for presenting it in a window or writing it to
// a picture file.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace platform {

// One 32-bit ARGB pixel (0xFFRRGGBB) for each of the 640x480 pixels of the
// frame, row by row, in the colours the palette gives the attributes.
void frameToRgb(const Screen& frame, std::uint32_t* out);

// The ARGB colour of one packed palette colour.
std::uint32_t paletteToRgb(PackedColor color);

}  // namespace platform
