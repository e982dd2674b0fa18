// How an open pull-down menu looks: its frame, separators, underlined hot
// letters, and the grey items and check marks that show the state of the
// game and of the options.
#include "editor/edit_menus.h"
#include "tests/screen_text.h"
#include "tests/ui/menus_fixture.h"

namespace {

// The frame looks raised because its left and top edges are white (15) and its right and bottom
// edges grey (8). Menu 1 has 12 items, the last ending at y 16 * 12 + 95 = 287, so yb is 296 and
// the bottom edge is probed at 297.
TEST_F(MenuTest, TheBoxHasARaisedFrameSeparatorsAndItsItems) {
  showMenuAndStop(1);
  const int x0 = menuLeft(1), yb = 16 * 12 + 104;
  EXPECT_EQ(platform::pixelAt(x0, 150), 15);
  EXPECT_EQ(platform::pixelAt(x0 - 1, 150), 15);
  EXPECT_EQ(platform::pixelAt(x0 + 140, 150), 8);
  EXPECT_EQ(platform::pixelAt(x0 + 141, 150), 8);
  EXPECT_EQ(platform::pixelAt(100, 83), 15);
  EXPECT_EQ(platform::pixelAt(100, yb + 1), 8);
  // Item 3 fills y 128 to 143. Its separator is one pixel high and spans the whole width between
  // the side edges, so the rows above and below it must be black.
  for (int x = x0; x < x0 + 140; ++x) EXPECT_EQ(platform::pixelAt(x, 134), 15) << x;  // item 3
  EXPECT_EQ(platform::pixelAt(100, 133), 0);
  EXPECT_EQ(platform::pixelAt(100, 135), 0);
  // Text from column 12; the hot letter's own cell is crossed by its line.
  EXPECT_EQ(screenTextAt(8, 13, 2), "ew");
  EXPECT_EQ(screenTextAt(8, 17, 7), "oard...");
  // Item i is on text row i + 6, so row 18 is item 12, "Exit". Its hot letter x is in column 13,
  // and the text is read from the column after it.
  EXPECT_EQ(screenTextAt(18, 14, 2), "it");
}

TEST_F(MenuTest, TheHotLetterIsUnderlinedFromOnePixelLeftOfItsCell) {
  showMenuAndStop(1);
  // "Open Board...", item 5, hot position 10: the "d" in column 21.
  const int y = 16 * 5 + 93, first = menuLeft(1) + 8 * 10 + 11;
  EXPECT_EQ(first, 8 * 21 - 8 - 1);
  // The line covers x 159 to 166 at y 173, while column 21 starts at 160. Item 5 is clear of the
  // highlight, which opens on item 1, so the raw colours can be compared.
  for (int x = first; x < first + 8; ++x) EXPECT_EQ(platform::pixelAt(x, y), 15) << x;
  EXPECT_EQ(platform::pixelAt(first - 1, y), 0);
  EXPECT_EQ(platform::pixelAt(first + 8, y), 0);
}

struct MoveMenuCase {
  int undoEnabled, undoCount, redoCount;
  bool undoGrey, redoGrey;  // items 1 and 4, items 2 and 5
};

void PrintTo(const MoveMenuCase& c, std::ostream* os) {
  *os << "undoEnabled " << c.undoEnabled << ", undo " << c.undoCount << ", redo " << c.redoCount;
}

// MenuTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MoveMenuLook : public MenuTest, public ::testing::WithParamInterface<MoveMenuCase> {};

TEST_P(MoveMenuLook, GreyItemsFollowTheListsAndThePreference) {
  // The state is set before the menu opens, because the grey items are decided when it is drawn.
  // Only the counts are set; no moves are recorded.
  const MoveMenuCase& c = GetParam();
  preferencesState.preferences.undoEnabled = c.undoEnabled;
  moveHistory.undoCount = c.undoCount;
  moveHistory.redoCount = c.redoCount;
  showMenuAndStop(2);
  // Item 1 is under the highlight, which itemInk takes off again: grey 8 shows as 7, and 7 ^ 15 is
  // 8.
  EXPECT_EQ(itemInk(2, 1), c.undoGrey ? GreyInk : WhiteInk);
  EXPECT_EQ(itemInk(2, 4), c.undoGrey ? GreyInk : WhiteInk);
  EXPECT_EQ(itemInk(2, 2), c.redoGrey ? GreyInk : WhiteInk);
  EXPECT_EQ(itemInk(2, 5), c.redoGrey ? GreyInk : WhiteInk);
}

// The last row has moves in both lists, so only the preference being off can grey the items.
INSTANTIATE_TEST_SUITE_P(Cases, MoveMenuLook,
                         ::testing::Values(MoveMenuCase{1, 2, 3, false, false},
                                           MoveMenuCase{1, 0, 3, true, false},
                                           MoveMenuCase{1, 2, 0, false, true},
                                           MoveMenuCase{1, 0, 0, true, true},
                                           MoveMenuCase{0, 2, 3, true, true}));

TEST_F(MenuTest, AGreyItemHasAGreyUnderline) {
  preferencesState.preferences.undoEnabled = 0;
  moveHistory.undoCount = 1;
  showMenuAndStop(2);
  // "Undo All", item 4, hot position 6.
  EXPECT_EQ(platform::pixelAt(menuLeft(2) + 8 * 6 + 11, 16 * 4 + 93), 8);
}

TEST_F(MenuTest, HighScoreIsGreyOnlyForABoardFromAFileOrTheEditor) {
  for (int board : {0, 7, -1}) {
    // The previous pass left its menu on the screen and ended its run. freshRun clears both but
    // does not prepare the menus again, so the highlight bar from SetUp is still used.
    freshRun(folder.string());
    puzzle.gameState.boardNumber = board;
    showMenuAndStop(4, "key Down\n");  // the highlight off item 1
    EXPECT_EQ(itemInk(4, 1), board == 0 ? GreyInk : WhiteInk) << board;
    EXPECT_EQ(itemInk(4, 3), WhiteInk) << board;
  }
}

struct OptionsCase {
  // The mouse is checked when keyboardMode is 0, and grey only when it is unchecked and there is
  // no pointer device. So 1, 1 for the last two fields gives grey, but 0, 1 gives a check mark in
  // white.
  int soundOn, keyboardMode, noPointerDevice;
  bool soundChecked, keyboardChecked, mouseChecked, mouseGrey;
};

void PrintTo(const OptionsCase& c, std::ostream* os) {
  *os << "soundOn " << c.soundOn << ", keyboardMode " << c.keyboardMode << ", noPointerDevice "
      << c.noPointerDevice;
}

class OptionsMenuLook : public MenuTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(OptionsMenuLook, CheckMarksAndTheGreyMouse) {
  const OptionsCase& c = GetParam();
  soundModel.soundOn = c.soundOn;
  pointerModel.keyboardMode = c.keyboardMode;
  pointerModel.noPointerDevice = c.noPointerDevice;
  showMenuAndStop(3, "key Down\n");  // the highlight on item 3
  EXPECT_EQ(checked(3, 1), c.soundChecked);
  EXPECT_EQ(checked(3, 5), c.keyboardChecked);
  EXPECT_EQ(checked(3, 6), c.mouseChecked);
  EXPECT_EQ(itemInk(3, 6), c.mouseGrey ? GreyInk : WhiteInk);
  EXPECT_EQ(itemInk(3, 1), WhiteInk);
  EXPECT_EQ(itemInk(3, 5), WhiteInk);
  // A check mark goes before the text; the text keeps its column.
  EXPECT_EQ(screenTextAt(7, 37, 4), "ound");
  EXPECT_EQ(screenTextAt(11, 37, 7), "eyboard");
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsMenuLook,
                         ::testing::Values(OptionsCase{1, 0, 0, true, false, true, false},
                                           OptionsCase{0, 1, 0, false, true, false, false},
                                           OptionsCase{0, 1, 1, false, true, false, true},
                                           // The check mark is looked at first.
                                           OptionsCase{0, 0, 1, false, false, true, false}));

TEST_F(MenuTest, TheEditGridMenuMarksTheGridAndNothingIsGrey) {
  // With the play set, these two settings would grey the undo items and the high score; the edit
  // set must ignore both.
  editor::loadEditMenuSet();
  preferencesState.preferences.undoEnabled = 0;
  puzzle.gameState.boardNumber = 0;
  for (int kind : {0, 1}) {
    puzzle.gridKind = static_cast<std::int16_t>(kind);
    showMenuAndStop(3);
    EXPECT_EQ(checked(3, 1), kind == 1) << kind;
    EXPECT_EQ(checked(3, 2), kind == 0) << kind;
  }
  // Up wraps from item 1 to item 7, which keeps the highlight off the items read next.
  showMenuAndStop(2, "key Up\n");
  for (int i : {1, 2, 4, 5, 6}) EXPECT_EQ(itemInk(2, i), WhiteInk) << i;
  showMenuAndStop(4, "");
  EXPECT_EQ(itemInk(4, 1), WhiteInk);
}

}  // namespace
