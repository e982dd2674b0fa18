// Numbers in the program's text files (preferences, games, boards): signed
// 16-bit values one after another, each written with a leading space or
// minus sign and one trailing space.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace storage {

// " 8 " for 8, "-1 " for -1.
std::string textValue(int value);

// Reads the next value: spaces and line ends before it are skipped; it ends
// at a space, a comma, a line end or the end of the file, and a comma after
// it (spaces before the comma allowed) is taken with it. False when the file
// ends first or the text is no integer in -32768..32767.
bool readTextValue(std::istream& in, std::int16_t& value);

}  // namespace storage
