// Alt+letter keys as the letters themselves, for dialogs, menus and the
// selection screen.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/pc_keys.h"

// Letters of the Alt+letter scan codes 16..50, pcKeys::LetterScanCodes
// turned round; 0 where the key is no letter.
constexpr int AltScanFirst =
    *std::min_element(pcKeys::LetterScanCodes.begin(), pcKeys::LetterScanCodes.end());
constexpr int AltScanLast =
    *std::max_element(pcKeys::LetterScanCodes.begin(), pcKeys::LetterScanCodes.end());
extern const std::array<std::uint8_t, AltScanLast - AltScanFirst + 1> AltLetterTable;

namespace ui {

// Alt+letter (character 0 and a scan code 16..50) becomes the one character
// of the table; every other key comes back unchanged.
std::string translateAltKey(const std::string& key);

}  // namespace ui
