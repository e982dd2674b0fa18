// The play-mode Alt keys: the first letter of a title opens its menu, and
// three commands have keys of their own.
#include "play/play_shortcuts.h"

#include "core/undo_lists.h"
#include "platform/keyboard.h"
#include "play/play_commands.h"
#include "ui/menus.h"

namespace {

// The first letters of the titles; Alt+A is menu 0, the about box.
constexpr MenuKey MenuKeys[] = {{ScanCode::altLetter('Q'), 1}, {ScanCode::altLetter('M'), 2},
                                {ScanCode::altLetter('O'), 3}, {ScanCode::altLetter('H'), 4},
                                {ScanCode::altLetter('A'), 0}};

constexpr int AltX = ScanCode::altLetter('X'), AltZ = ScanCode::altLetter('Z'),
              AltR = ScanCode::altLetter('R');

}  // namespace

bool menuShortcut(const std::string& key) {
  if (openMenuForKey(key, MenuKeys)) return true;
  if (key.size() != 2) return false;
  const int scan = static_cast<unsigned char>(key[1]);
  if (scan == AltX) runPlayCommand(1, 12);
  if (scan == AltZ && moveHistory.undoCount > 0) runPlayCommand(2, 1);
  if (scan == AltR && moveHistory.redoCount > 0) runPlayCommand(2, 2);
  return false;
}
