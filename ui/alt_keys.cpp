// Alt+letter as the letter itself, so that dialogs, menus and the selection
// screen take Alt+O like "O". The keyboard reports Alt+letter as character 0
// and the key's scan code; the letters follow the rows of a PC keyboard.
#include "ui/alt_keys.h"

const std::array<std::uint8_t, AltScanLast - AltScanFirst + 1> AltLetterTable = {
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P',  // 16..25
    0,   0,   0,   0,                                  // 26..29: [ ] Enter Ctrl
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L',       // 30..38
    0,   0,   0,   0,   0,                             // 39..43: ; ' ` Shift backslash
    'Z', 'X', 'C', 'V', 'B', 'N', 'M',                 // 44..50
};

std::string translateAltKey(const std::string& key) {
  if (key.size() != 2) return key;
  int scan = static_cast<unsigned char>(key[1]);
  if (scan < AltScanFirst || scan > AltScanLast) return key;
  return std::string(1, static_cast<char>(AltLetterTable[scan - AltScanFirst]));
}
