// The loop play and the editor share, on a screen of the test's own: when
// it draws, what a key does (menu keys first, then the cursor in keyboard
// mode, Space and Enter clicking), where a press clicks, and the quiet pass.
#include "play/screen_loop.h"

#include <string>
#include <vector>

#include "core/display_flags.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "play/keyboard_cursor.h"
#include "tests/play/play_fixture.h"

namespace {

using ScreenLoop = PlayTest;

struct Seen {
  int draws = 0, quiet = 0;
  std::vector<std::string> shortcuts;
  std::vector<PixelPoint> clicks;
};
Seen seen;

void drawn() {
  ++seen.draws;
  displayFlags.screenValid = true;
}
bool takesAltQ(const std::string& key) {
  seen.shortcuts.push_back(key);
  return key == std::string{'\0', 16};
}
void clicked(int x, int y) { seen.clicks.push_back({x, y}); }
void waited() { ++seen.quiet; }

// Two steps of the cursor a key, inside 200..300 across and 200..300 down.
constexpr ScreenInput TestScreen = {
    drawn, takesAltQ, {"K", "M", "H", "P", 200, 300, 200, 300, 2}, clicked, waited};

std::string extended(char scanCode) { return std::string{'\0', scanCode}; }

void keys(const std::vector<std::string>& pressed) {
  for (const std::string& key : pressed) play::handleScreenKey(TestScreen, key);
}

TEST_F(ScreenLoop, AKeyGoesToTheMenuKeysFirstThenMovesTheCursorByItsStride) {
  seen = {};
  play::resetKeyboardCursor();  // 243, 249, steps 18 and 17.5
  pointerModel.keyboardMode = 1;
  keys({extended(16), extended('K'), "M", "x"});
  EXPECT_EQ(seen.shortcuts.size(), 4u);
  EXPECT_EQ(keyboardCursor.x, 243.0f);  // Alt+Q was the menu's; K left, M right
  keys({extended('H'), extended('H'), extended('H')});
  EXPECT_EQ(keyboardCursor.y, 249.0f - 2 * 35.0f);  // the limit stops the third
  keys({" "});
  ASSERT_EQ(seen.clicks.size(), 1u);
  EXPECT_EQ(seen.clicks[0].x, play::keyboardCursorX());
  EXPECT_EQ(seen.clicks[0].y, play::keyboardCursorY());
}

TEST_F(ScreenLoop, OutOfKeyboardModeKeysLeaveTheCursorAndClickNothing) {
  seen = {};
  play::resetKeyboardCursor();
  pointerModel.keyboardMode = 0;
  keys({extended('K'), " ", std::string(1, ControlKey::Enter)});
  EXPECT_EQ(keyboardCursor.x, 243.0f);
  EXPECT_TRUE(seen.clicks.empty());
}

void loopTestScreen() {
  for (;;) play::screenPass(TestScreen);
}

// The screen is drawn once, a press clicks where the button comes up, and
// every pass without input is a quiet one.
TEST_F(ScreenLoop, APassDrawsAnInvalidScreenClicksOnReleaseAndWaitsQuietly) {
  seen = {};
  displayFlags.screenValid = false;
  play("move 100 200\npress 100 200\nmove 120 220\nrelease 120 220\n", loopTestScreen);
  EXPECT_EQ(seen.draws, 1);
  ASSERT_EQ(seen.clicks.size(), 1u);
  EXPECT_EQ(seen.clicks[0].x, 120);
  EXPECT_EQ(seen.clicks[0].y, 220);
  EXPECT_GT(seen.quiet, 0);
}

}  // namespace
