// What the screen the program shows asks of a gamepad's A and Start keys,
// so that a pad plays like the keyboard on every screen. The shell answers
// (shell/screen_for_gamepad.h); the SDL host asks.
#pragma once

#include <string>

struct GamepadScreen {
  // The keyboard cursor is out and clicks with Space; elsewhere the key that
  // confirms is Enter.
  bool cursorClicks = false;
  // The key that opens the first menu of the menu bar; empty where the
  // screen has no menu bar.
  std::string firstMenuKey;
};
