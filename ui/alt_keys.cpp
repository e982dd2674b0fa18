// Alt+letter as the letter itself, so that dialogs, menus and the selection
// screen take Alt+O like "O". The keyboard reports Alt+letter as character 0
// and the key's scan code; the letters follow the rows of a PC keyboard.
#include "ui/alt_keys.h"

namespace ui {

namespace {

// The scan codes between the letters' ([ ] Enter Ctrl ; ' ` Shift \) stay 0.
constexpr std::array<std::uint8_t, AltScanLast - AltScanFirst + 1> lettersByScanCode() {
  std::array<std::uint8_t, AltScanLast - AltScanFirst + 1> letters{};
  for (int i = 0; i < static_cast<int>(pcKeys::LetterScanCodes.size()); ++i)
    letters[pcKeys::LetterScanCodes[i] - AltScanFirst] = static_cast<std::uint8_t>('A' + i);
  return letters;
}

}  // namespace

}  // namespace ui

const std::array<std::uint8_t, AltScanLast - AltScanFirst + 1> AltLetterTable =
    ui::lettersByScanCode();

namespace ui {

std::string translateAltKey(const std::string& key) {
  if (key.size() != 2) return key;
  int scan = static_cast<unsigned char>(key[1]);
  if (scan < AltScanFirst || scan > AltScanLast) return key;
  return std::string(1, static_cast<char>(AltLetterTable[scan - AltScanFirst]));
}

}  // namespace ui
