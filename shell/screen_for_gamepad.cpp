// A and Start follow the keyboard: the cursor clicks with Space while the
// play or editor loop shows it, and the menu bar of play and the editor
// opens its first menu with Alt and the first letter of its title.
#include "shell/screen_for_gamepad.h"

#include "platform/pc_keys.h"
#include "platform/pointer.h"
#include "play/keyboard_cursor.h"
#include "shell/program.h"
#include "ui/menu_bar.h"

namespace shell {

namespace {

bool hasMenuBar(AppState state) { return state == AppState::Playing || state == AppState::Editing; }

std::string altOfFirstLetter(std::string_view title) {
  const char c = title.empty() ? '\0' : title[0];
  if (c >= 'A' && c <= 'Z') return pcKeys::altLetter(c - 'A');
  if (c >= 'a' && c <= 'z') return pcKeys::altLetter(c - 'a');
  return {};
}

}  // namespace

GamepadScreen screenForGamepad() {
  GamepadScreen screen;
  screen.cursorClicks = pointerModel.keyboardMode && keyboardCursor.shown;
  if (hasMenuBar(activeAppState()))
    screen.firstMenuKey = altOfFirstLetter(ui::loadedMenuSet().menu(1).title);
  return screen;
}

}  // namespace shell
