// The frame written to files, for the script's `shot` and `dump`: a PNG in
// the palette's colours, and the raw attributes.
#pragma once

#include <string>

namespace scripted {

// 640x480 RGB PNG of the screen as a player sees it. False when the file
// cannot be written, or its name is a link or anything but a plain file.
bool writeFramePng(const std::string& path);

// 307200 bytes: one attribute a pixel, row by row.
bool writeFrameDump(const std::string& path);

}  // namespace scripted
