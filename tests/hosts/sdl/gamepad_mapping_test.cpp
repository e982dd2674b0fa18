// The gamepad as the keyboard, as a table: no pad is needed, only SDL's
// constants. Also what the shell says A and Start mean on its screens.
#include <gtest/gtest.h>

#include <string>

#include "hosts/sdl/gamepad_mapping.h"
#include "platform/pc_keys.h"
#include "platform/pointer.h"
#include "play/keyboard_cursor.h"
#include "shell/program.h"
#include "shell/screen_for_gamepad.h"
#include "tests/shell/program_fixture.h"

namespace {

const std::string Enter = "\r", Space = " ", Esc = "\x1b";
std::string alt(char letter) { return pcKeys::altLetter(letter - 'a'); }

TEST(GamepadMapping, ButtonsTypeTheKeysOfTheScreenShown) {
  const GamepadScreen selection{};  // no cursor, no menu bar
  const GamepadScreen play{false, alt('q')};
  const GamepadScreen cursor{true, alt('e')};
  struct Case {
    SDL_GameControllerButton button;
    std::string onSelection, inPlay, withCursor;
  };
  const std::string up = pcKeys::extended(ScanCode::Up), down = pcKeys::extended(ScanCode::Down),
                    left = pcKeys::extended(ScanCode::Left),
                    right = pcKeys::extended(ScanCode::Right);
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, up, up, up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, down, down, down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, left, left, left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, right, right, right},
      {SDL_CONTROLLER_BUTTON_A, Enter, Enter, Space},
      {SDL_CONTROLLER_BUTTON_B, Esc, Esc, Esc},
      {SDL_CONTROLLER_BUTTON_START, "", alt('q'), alt('e')},
      {SDL_CONTROLLER_BUTTON_BACK, alt('x'), alt('x'), alt('x')},
      {SDL_CONTROLLER_BUTTON_X, "", "", ""},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "", "", ""},
      {SDL_CONTROLLER_BUTTON_GUIDE, "", "", ""},
  };
  for (const Case& c : cases) {
    const PadKey key = sdl::padKeyOfButton(c.button);
    EXPECT_EQ(sdl::padKeyText(key, selection), c.onSelection) << "button " << c.button;
    EXPECT_EQ(sdl::padKeyText(key, play), c.inPlay) << "button " << c.button;
    EXPECT_EQ(sdl::padKeyText(key, cursor), c.withCursor) << "button " << c.button;
  }
}

TEST(GamepadMapping, TheStickActsAsTheArrowsWithAMarginAgainstChatter) {
  using enum PadKey;
  struct Case {
    int x, y;
    PadKey held, now;
  };
  const Case cases[] = {
      {0, 0, None, None},
      {StickPressed - 1, 0, None, None},  // not far enough
      {StickPressed, 0, None, Right},
      {-32768, 0, None, Left},
      {0, -32768, None, Up},
      {0, 32767, None, Down},
      {20000, 25000, None, Down},  // the main axis counts
      {-25000, 20000, None, Left},
      {StickReleased, 0, Right, Right},  // held until well back
      {StickReleased - 1, 0, Right, None},
      {10000, 0, None, None},        // between the marks from rest: nothing
      {-20000, 0, Right, Left},      // straight across
      {10000, 30000, Right, Right},  // still pushed that way
      {0, -10000, Right, None},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(sdl::stickDirection(c.x, c.y, c.held), c.now) << "case " << i;
  }
}

using GamepadScreens = ProgramTest;

// Start opens the first menu of the bar shown: Quarnex in play, Edit in the
// editor; A clicks with Space where the keyboard arrow is out.
TEST_F(GamepadScreens, TheShellNamesTheKeysOfEachScreen) {
  run(std::string(PastTheTitle));
  EXPECT_EQ(shell::activeAppState(), AppState::BoardSelection);
  EXPECT_EQ(shell::screenForGamepad().firstMenuKey, "");
  EXPECT_FALSE(shell::screenForGamepad().cursorClicks);

  run(std::string(PastTheTitle) + "key Enter\nwait 2\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_EQ(shell::screenForGamepad().firstMenuKey, alt('q'));
  EXPECT_FALSE(shell::screenForGamepad().cursorClicks);

  run(std::string(PastTheTitle) + "key Enter\nwait 2\nkey Alt+O\nkey k\nwait 1\n");
  EXPECT_EQ(pointerModel.keyboardMode, 1);
  EXPECT_TRUE(shell::screenForGamepad().cursorClicks);

  run(std::string(PastTheTitle) + "key e\nwait 1\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Editing);
  EXPECT_EQ(shell::screenForGamepad().firstMenuKey, alt('e'));
}

}  // namespace
