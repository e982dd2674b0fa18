// The play-set commands, run from the menus and from the Alt keys: state
// changes, the end of the program, the switches of the Options menu, and
// the commands that must do nothing (grey items, separators, other items).
#include <optional>

#include "core/moves.h"
#include "platform/control_flow.h"
#include "play/play_commands.h"
#include "play/play_shortcuts.h"
#include "play/undo.h"
#include "tests/core/board_fixture.h"
#include "tests/ui/menus_fixture.h"

namespace {

// The state a command asked for, or none when it returned.
std::optional<AppState> stateAfter(void (*command)()) {
  try {
    command();
  } catch (const StateChange& change) {
    return change.next;
  }
  return std::nullopt;
}

struct StateCase {
  const char* script;  // in menu 1
  AppState next;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.script; }

class QuarnexMenuStates : public MenuTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(QuarnexMenuStates, ChoosingTheCommandChangesTheState) {
  scripted::scriptedLoad(GetParam().script);
  EXPECT_EQ(stateAfter([] { ui::pullDownMenu(1); }), GetParam().next) << GetParam().script;
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuarnexMenuStates,
                         ::testing::Values(StateCase{"type n\n", AppState::NewGame},
                                           StateCase{"key Down\nkey Enter\n",
                                                     AppState::BoardSelection},
                                           StateCase{"type E\n", AppState::Editing}));

TEST_F(MenuTest, EditBoardMakesTheScreenBeRedrawn) {
  scripted::scriptedLoad("type e\n");
  EXPECT_EQ(stateAfter([] { ui::pullDownMenu(1); }), AppState::Editing);
  EXPECT_FALSE(displayFlags.screenValid);
}

TEST_F(MenuTest, ExitEndsTheProgram) {
  // The Escape after it is never read: the program is over.
  scripted::scriptedLoad("type x\nkey Esc\n");
  EXPECT_THROW(ui::pullDownMenu(1), ProgramEnd);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 1u);
}

TEST_F(MenuTest, OptionsSwitchSoundAndTheKeyboard) {
  drawBusyScreen();
  const auto before = screen.pixels;
  scripted::scriptedLoad("type s\n");
  ui::pullDownMenu(3);
  EXPECT_EQ(soundModel.soundOn, 1);
  scripted::scriptedLoad("click 300 100\n");  // Sound again, by the pointer
  ui::pullDownMenu(3);
  EXPECT_EQ(soundModel.soundOn, 0);
  scripted::scriptedLoad("type k\n");
  ui::pullDownMenu(3);
  EXPECT_EQ(pointerModel.keyboardMode, 1);
  scripted::scriptedLoad("type m\n");
  ui::pullDownMenu(3);
  EXPECT_EQ(pointerModel.keyboardMode, 0);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_TRUE(screen.pixels == before) << "a menu left traces";
}

TEST_F(MenuTest, MouseIsRefusedWithoutAPointerDevice) {
  pointerModel.noPointerDevice = 1;
  pointerModel.keyboardMode = 1;
  play::runPlayCommand(PlayMenu::Options, PlayCommand::Mouse);
  EXPECT_EQ(pointerModel.keyboardMode, 1);
}

TEST_F(MenuTest, GreyHighScoreAndSeparatorsDoNothing) {
  puzzle.gameState.boardNumber = 0;
  drawBusyScreen();
  const auto before = screen.pixels;
  // Each returns at once: no dialog waits, so no script is needed.
  scripted::scriptedLoad("type s\nclick 100 131\nclick 300 115\n");
  ui::pullDownMenu(4);  // High Score
  ui::pullDownMenu(1);  // the separator below New Board...
  ui::pullDownMenu(3);  // the separator below Sound
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_TRUE(screen.pixels == before);
  EXPECT_TRUE(displayFlags.screenValid);
}

TEST_F(MenuTest, TheMoveMenuDoesNothingWhileUndoIsDisabled) {
  preferencesState.preferences.undoEnabled = 0;
  moveHistory.undoCount = 3;
  moveHistory.redoCount = 2;
  for (int command : {PlayCommand::Undo, PlayCommand::Redo, PlayCommand::None, PlayCommand::UndoAll,
                      PlayCommand::RedoAll})
    play::runPlayCommand(PlayMenu::Move, command);
  EXPECT_EQ(moveHistory.undoCount, 3);
  EXPECT_EQ(moveHistory.redoCount, 2);
}

// Two moves made at the first handle of a built-in board.
void makeTwoMoves() {
  loadShippedPicture();  // the moves draw their cells
  startBuiltInBoard(1);
  const int column = puzzle.handleList.column[1], row = puzzle.handleList.row[1];
  const MoveCode move = core::resolveDirection(puzzle.board[row][column], 5, 5);
  play::recordMove(column, row, move);
  play::recordMove(column, row, move);
}

void expectLists(int undoCount, int redoCount, const char* after) {
  EXPECT_EQ(moveHistory.undoCount, undoCount) << after;
  EXPECT_EQ(moveHistory.redoCount, redoCount) << after;
}

TEST_F(MenuTest, TheMoveMenuUndoesAndRedoes) {
  makeTwoMoves();
  const char* steps[][2] = {{"type u\n", "Undo"},
                            {"type r\n", "Redo"},
                            {"type a\n", "Undo All"},
                            {"type d\n", "Redo All"}};
  const int lists[][2] = {{1, 1}, {2, 0}, {0, 2}, {2, 0}};
  for (int i = 0; i < 4; ++i) {
    scripted::scriptedLoad(steps[i][0]);
    ui::pullDownMenu(2);
    expectLists(lists[i][0], lists[i][1], steps[i][1]);
  }
  EXPECT_FALSE(play::menuShortcut(altKey(44)));  // Alt+Z
  expectLists(1, 1, "Alt+Z");
  EXPECT_FALSE(play::menuShortcut(altKey(19)));  // Alt+R
  expectLists(2, 0, "Alt+R");
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
}

TEST_F(MenuTest, UndoAndRedoNeedSomethingInTheirLists) {
  puzzle.gameState.modified = false;
  play::runPlayCommand(PlayMenu::Move, PlayCommand::Undo);
  play::runPlayCommand(PlayMenu::Move, PlayCommand::Redo);
  EXPECT_EQ(moveHistory.undoCount, 0);
  EXPECT_EQ(moveHistory.redoCount, 0);
  EXPECT_FALSE(puzzle.gameState.modified);  // neither undoMove nor redoMove ran
}

// A separator, a command of another menu, or a menu that is none.
TEST_F(MenuTest, OtherCommandsDoNothing) {
  using namespace PlayCommand;
  const int items[][2] = {{1, None}, {1, Undo}, {1, 99},    {2, None}, {2, Exit}, {3, None},
                          {3, New},  {4, None}, {4, Sound}, {0, New},  {5, New}};
  for (const auto& mi : items) {
    EXPECT_NO_THROW(play::runPlayCommand(mi[0], mi[1])) << mi[0] << "," << mi[1];
  }
  EXPECT_EQ(soundModel.soundOn, 0);
  EXPECT_EQ(pointerModel.keyboardMode, 0);
  EXPECT_TRUE(displayFlags.screenValid);
}

// Alt keys in play.

struct ShortcutCase {
  int scanCode;
  int frameX;  // where the opened menu's (or the about box's) frame is white
  int frameY;
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << "scan code " << c.scanCode; }

class MenuShortcuts : public MenuTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcuts, OpenTheirMenuAndFinishTheKey) {
  const ShortcutCase& c = GetParam();
  scripted::scriptedLoad("dump open.att\nkey Esc\n");
  EXPECT_TRUE(play::menuShortcut(altKey(c.scanCode)));
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  const std::vector<std::uint8_t> shown = readDump("open.att");
  ASSERT_EQ(shown.size(), screen.pixels.size());
  EXPECT_EQ(shown[c.frameY * ScreenWidth + c.frameX], 15) << c.scanCode;
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuShortcuts,
                         ::testing::Values(ShortcutCase{16, 68, 150},     // Alt+Q
                                           ShortcutCase{50, 164, 150},    // Alt+M
                                           ShortcutCase{24, 260, 150},    // Alt+O
                                           ShortcutCase{35, 356, 130},    // Alt+H
                                           ShortcutCase{30, 300, 141}));  // Alt+A

TEST_F(MenuTest, AltXExits) {
  scripted::scriptedLoad("key Esc\n");
  EXPECT_THROW(play::menuShortcut(altKey(45)), ProgramEnd);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 1u);
}

TEST_F(MenuTest, OtherKeysAreLeftToThePlayLoop) {
  moveHistory.undoCount = 2;
  moveHistory.redoCount = 1;
  preferencesState.preferences.undoEnabled = 0;  // Alt+Z and Alt+R reach a disabled menu
  drawBusyScreen();
  const auto before = screen.pixels;
  const std::string keys[] = {
      "q",       "Q", "\x1b", altKey(44), altKey(19), altKey(ScanCode::Up), altKey(ScanCode::End),
      altKey(31)};
  for (const std::string& key : keys) EXPECT_FALSE(play::menuShortcut(key));
  EXPECT_EQ(moveHistory.undoCount, 2);
  EXPECT_EQ(moveHistory.redoCount, 1);
  EXPECT_TRUE(screen.pixels == before);
}

TEST_F(MenuTest, AltZAndAltRWithEmptyListsDoNothing) {
  EXPECT_FALSE(play::menuShortcut(altKey(44)));
  EXPECT_FALSE(play::menuShortcut(altKey(19)));
  EXPECT_FALSE(puzzle.gameState.modified);
}

}  // namespace
