// The play-mode Alt keys: the first letter of a title opens its menu, and
// three commands have keys of their own.
#include "play/play_shortcuts.h"

#include "core/undo_lists.h"
#include "play/play_commands.h"
#include "ui/menus.h"

namespace {

// Alt+Q, Alt+M, Alt+O, Alt+H and Alt+A (the about box, menu 0).
constexpr MenuKey MenuKeys[] = {{16, 1}, {50, 2}, {24, 3}, {35, 4}, {30, 0}};

constexpr int AltX = 45, AltZ = 44, AltR = 19;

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
