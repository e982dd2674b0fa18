// The about box: its text lines, what closes it, and that the press which
// opened it does not.
#include "play/about_box.h"
#include "platform/picture.h"
#include "tests/screen_text.h"
#include "tests/ui/dialog_fixture.h"

namespace {

class DialogAboutBox : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    platform::resetPicture();
    SpriteSheet[OrnamentTile] = 32;  // a blank 32 x 32 ornament
    SpriteSheet[OrnamentTile + 1] = 32;
    displayFlags.screenValid = true;
  }
  void TearDown() override {
    platform::resetPicture();
    DialogTest::TearDown();
  }
};

// Whether the text cell at (row, column) of a dumped screen shows anything.
bool cellLit(const std::vector<std::uint8_t>& shown, int row, int column) {
  for (int y = 16 * row - 16; y < 16 * row; ++y) {
    for (int x = 8 * column - 8; x < 8 * column; ++x) {
      if (shown[y * ScreenWidth + x] != 0) return true;
    }
  }
  return false;
}

TEST_F(DialogAboutBox, LinesStandAtTheirPlacesWithTheirLengths) {
  scripted::scriptedLoad("dump about.att\nkey x\n");
  play::showAboutBox();
  std::vector<std::uint8_t> shown = readDump("about.att");
  ASSERT_EQ(shown.size(), screen.pixels.size());
  struct Line {
    int row, first, last;
  };
  const Line lines[] = {{11, 33, 50}, {12, 32, 50}, {13, 35, 46}, {15, 35, 45}, {18, 35, 44}};
  for (const Line& line : lines) {
    EXPECT_FALSE(cellLit(shown, line.row, line.first - 1)) << "row " << line.row;
    EXPECT_TRUE(cellLit(shown, line.row, line.first)) << "row " << line.row;
    EXPECT_TRUE(cellLit(shown, line.row, line.last)) << "row " << line.row;
    EXPECT_FALSE(cellLit(shown, line.row, line.last + 1)) << "row " << line.row;
  }
  EXPECT_EQ(shown[141 * ScreenWidth + 300], 15);  // the raised frame
  EXPECT_EQ(shown[339 * ScreenWidth + 300], 8);
  EXPECT_EQ(dialogKit.buttonTable[0].top, 16 * 20 - 22);
}

TEST_F(DialogAboutBox, TheFixedLinesReadExactly) {
  scripted::scriptedLoad("key x\n");
  play::showAboutBox();  // the box stays on the screen for the caller's redraw
  EXPECT_EQ(screenTextAt(11, 33, 18), "Quarnex DOS v1.081");
  EXPECT_EQ(screenTextAt(15, 35, 11), "Distributed");
  EXPECT_EQ(screenTextAt(16, 35, 6), "    by");
  EXPECT_EQ(screenTextAt(17, 35, 9), " TAVERLIN");
  EXPECT_EQ(screenTextAt(18, 35, 10), "Publishing");
}

TEST_F(DialogAboutBox, AnyKeyOrClickClosesItAndClearsScreenValid) {
  const char* scripts[] = {"key x\n", "key Enter\n", "click 320 310\n", "click 10 470\n"};
  for (const char* script : scripts) {
    freshRun(folder.string());
    displayFlags.screenValid = true;
    scripted::scriptedLoad(script);
    EXPECT_NO_THROW(play::showAboutBox()) << script;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
    EXPECT_FALSE(displayFlags.screenValid) << script;
    EXPECT_FALSE(pointerModel.pointer.shown) << script;
    EXPECT_EQ(platform::pixelAt(300, 141), 15) << script;  // left for the caller's redraw
  }
}

TEST_F(DialogAboutBox, TheButtonHeldWhenItOpensDoesNotCloseIt) {
  pointerModel.pointer.x = 50;
  pointerModel.pointer.y = 70;
  pointerModel.pointer.buttons = 1;  // the click on the menu icon, not yet released
  // Closing on the held button would leave the new click unread.
  scripted::scriptedLoad("release 50 70\nclick 300 300\n");
  play::showAboutBox();
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_FALSE(displayFlags.screenValid);
}

}  // namespace
