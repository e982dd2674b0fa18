// The polling loop the play screen and the editor share: each pass draws
// the screen when it is not valid, then takes one key or one button press,
// and otherwise lets the screen do what it does while the player waits.
#pragma once

#include <string>
#include <string_view>

// How the keyboard cursor steps on a screen: the key characters of each
// direction (the arrows' scan codes and keypad digits, compared
// case-sensitively), the limits each is tested against before the step,
// and how many of the cursor's steps one key moves.
struct CursorSteps {
  std::string_view left, right, up, down;
  float leftLimit, rightLimit, topLimit, bottomLimit;
  int stride;
};

struct ScreenInput {
  void (*drawScreen)();
  // The screen's Alt keys; true when the key opened a menu and is finished.
  bool (*shortcut)(const std::string& key);
  CursorSteps cursor;
  // A click below the menu bar, from the pointer or the keyboard cursor.
  void (*click)(int x, int y);
  // A pass with no key and no press; null when the screen has nothing to do.
  void (*whenQuiet)();
};

namespace play {

// One pass of the screen's loop.
void screenPass(const ScreenInput& input);

// A key read by the loop, after it removed the keyboard cursor: the menu
// keys first, then (keyboard mode) the cursor, Space and Enter clicking
// where it stands. An extended key is compared by its scan code alone.
void handleScreenKey(const ScreenInput& input, const std::string& key);

// A button seen down by the loop, after it hid the pointer: it acts where
// the button is released, on the menu bar by opening that menu.
void handleScreenPress(const ScreenInput& input);

}  // namespace play
