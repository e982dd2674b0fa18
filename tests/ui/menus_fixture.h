// The menu tests' set-up: the dialog fixture's clean program state, plus
// what start-up makes for the menus (the highlight bar, an ornament) and a
// play screen taken as drawn.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "core/board.h"
#include "core/undo_lists.h"
#include "filing/game_files.h"
#include "platform/control_flow.h"
#include "platform/font_cp437.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "play/play_menus.h"
#include "storage/preferences.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/pull_down_menu.h"

class MenuTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    prepareMenus();
  }

  static void prepareMenus() {
    SpriteSheet[OrnamentTile] = 32;  // a blank ornament for the about box
    SpriteSheet[OrnamentTile + 1] = 32;
    makeHighlightBar();
    displayFlags.screenValid = true;
  }

  // As start-up makes it: a box of attribute 15 taken off the screen.
  static void makeHighlightBar() {
    platform::fillBox(0, 0, 138, 15, 15);
    highlightBar = platform::getImage(0, 0, 138, 15);
    platform::clearScreen();
  }

  // Runs the menu's choice on `script`, which must be used up by it.
  static MenuChoice choose(int m, const std::string& script) {
    scripted::scriptedLoad(script);
    const MenuChoice choice = ui::chooseFromMenu(m);
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
    return choice;
  }

  // Opens menu m and leaves it on the screen: the run ends (ProgramEnd)
  // while the menu waits, once the script is used up.
  static void showMenuAndStop(int m, const std::string& script = "") {
    scripted::scriptedLoad(script);
    EXPECT_THROW(ui::chooseFromMenu(m), ProgramEnd);
  }
};

inline int menuLeft(int m) { return 96 * m - 28; }

// Whether item i of menu m is inverted by the highlight: a spot inside the
// bar, left of any check mark, is white only then.
inline bool highlighted(int m, int i) {
  return platform::pixelAt(menuLeft(m) + 2, 16 * i + 88) == 15;
}

// The colours the text of item i shows, the highlight taken off again.
inline std::set<int> itemInk(int m, int i) {
  const int flip = highlighted(m, i) ? 15 : 0;
  std::set<int> ink;
  for (int y = 16 * i + 80; y < 16 * i + 96; ++y) {
    for (int x = menuLeft(m) + 20; x < menuLeft(m) + 139; ++x) {
      const int p = platform::pixelAt(x, y) ^ flip;
      if (p != 0) ink.insert(p);
    }
  }
  return ink;
}

// Whether the cell before item i's text shows the check mark (character
// 251), the highlight taken off again.
inline bool checked(int m, int i) {
  const int flip = highlighted(m, i) ? 15 : 0;
  const int x0 = 8 * (12 * m - 3), y0 = 16 * (i + 5);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = (platform::pixelAt(x0 + x, y0 + y) ^ flip) != 0;
      const bool glyph = (Font8x16[251][y] >> (7 - x)) & 1;
      if (lit != glyph) return false;
    }
  }
  return true;
}

inline const std::set<int> GreyInk{8};
inline const std::set<int> WhiteInk{15};

inline std::string altKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
