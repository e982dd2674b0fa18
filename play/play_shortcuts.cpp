// The play-mode Alt keys: the first letter of a title opens its menu, and
// three commands have keys of their own; F1 and F2 give a hint and solve.
#include "play/play_shortcuts.h"

#include "core/undo_lists.h"
#include "platform/keyboard.h"
#include "play/hints.h"
#include "play/play_commands.h"
#include "play/play_menus.h"
#include "ui/menus.h"

namespace play {

namespace {

// The first letters of the titles; Alt+A is menu 0, the about box.
constexpr MenuKey MenuKeys[] = {{ScanCode::altLetter('Q'), PlayMenu::Quarnex},
                                {ScanCode::altLetter('M'), PlayMenu::Move},
                                {ScanCode::altLetter('O'), PlayMenu::Options},
                                {ScanCode::altLetter('H'), PlayMenu::Help},
                                {ScanCode::altLetter('A'), 0}};

constexpr int AltX = ScanCode::altLetter('X'), AltZ = ScanCode::altLetter('Z'),
              AltR = ScanCode::altLetter('R');

}  // namespace

bool menuShortcut(const std::string& key) {
  if (ui::openMenuForKey(key, MenuKeys)) return true;
  if (key.size() != 2) return false;
  const int scan = static_cast<unsigned char>(key[1]);
  if (scan == ScanCode::F1) {
    showHint();
    return true;
  }
  if (scan == ScanCode::F2) {
    solveRest();
    return true;
  }
  if (scan == AltX) runPlayCommand(PlayMenu::Quarnex, PlayCommand::Exit);
  if (scan == AltZ && moveHistory.undoCount > 0) runPlayCommand(PlayMenu::Move, PlayCommand::Undo);
  if (scan == AltR && moveHistory.redoCount > 0) runPlayCommand(PlayMenu::Move, PlayCommand::Redo);
  return false;
}

}  // namespace play
