// One pass of the play and editor loops, and the key and press handling
// they share; each screen gives its own drawing, keys, cursor and clicks.
#include "play/screen_loop.h"

#include "core/display_flags.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "play/keyboard_cursor.h"
#include "ui/dialog_waits.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"

namespace play {

namespace {

bool inGroup(std::string_view group, char key) { return group.find(key) != std::string_view::npos; }

void moveKeyboardCursor(const ScreenInput& input, char key) {
  const CursorSteps& s = input.cursor;
  KeyboardCursor& k = keyboardCursor;
  if (inGroup(s.left, key) && k.x > s.leftLimit) k.x -= s.stride * k.stepX;
  if (inGroup(s.right, key) && k.x < s.rightLimit) k.x += s.stride * k.stepX;
  if (inGroup(s.up, key) && k.y > s.topLimit) k.y -= s.stride * k.stepY;
  if (inGroup(s.down, key) && k.y < s.bottomLimit) k.y += s.stride * k.stepY;
  if (key == ' ' || key == ControlKey::Enter) input.click(keyboardCursorX(), keyboardCursorY());
}

}  // namespace

void screenPass(const ScreenInput& input) {
  if (!displayFlags.screenValid) input.drawScreen();
  showKeyboardCursor();
  const std::string key = platform::readKey();
  if (!key.empty()) {
    removeKeyboardCursor();
    handleScreenKey(input, key);
    return;
  }
  platform::showPointer();
  // In keyboard mode the buttons do nothing here.
  if (platform::mouseStatus(0) == 0 || pointerModel.keyboardMode) {
    if (input.whenQuiet) input.whenQuiet();
    return;
  }
  platform::mouseHide();
  handleScreenPress(input);
}

void handleScreenKey(const ScreenInput& input, const std::string& key) {
  platform::mouseHide();
  if (key.empty() || input.shortcut(key)) return;
  const char reduced = key.size() == 2 ? key[1] : key[0];
  if (pointerModel.keyboardMode) moveKeyboardCursor(input, reduced);
}

void handleScreenPress(const ScreenInput& input) {
  ui::waitButtonRelease();
  const int x = platform::mouseStatus(1);
  const int y = platform::mouseStatus(2);
  if (ui::inMenuBarZone(x, y)) {
    ui::openMenu(ui::menuNumberAt(x));  // nothing right of the last title
  } else {
    input.click(x, y);
  }
}

}  // namespace play
