// The editor's file commands and save questions in whole-program runs:
// Save As writes the board and clears the change, Open brings a board file
// (and its grid) into the editor, a cancelled Open keeps the board, and a
// window closed while editing asks as Exit does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/board.h"
#include "core/display_flags.h"
#include "editor/editor_loop.h"
#include "filing/game_files.h"
#include "platform/control_flow.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "tests/editor/editor_fixture.h"
#include "tests/shell/program_fixture.h"

namespace {

const std::string SaveAsMine = "key Alt+E\nkey A\ntype MINE\nkey Enter\n";
const std::string OpenMine = "key Alt+E\nkey O\ntype MINE\nkey Enter\n";

// Square cell (3, 3) painted with code 4, by the palette and the cell.
const std::string PaintSquare33 = "click 482 139\nclick 162 170\n";
// Hexagonal cell (3, 3) painted with code 4.
const std::string PaintHex33 = "click 482 139\nclick 126 177\n";

int lineCount(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  int lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lines;
  return lines;
}

using EditorFiles = ProgramTest;

TEST_F(EditorFiles, SaveAsWritesTheBoardAndTheChangeIsSaved) {
  // New after the save asks nothing: the board is not modified any more.
  run(IntoTheEditor + PaintSquare33 + SaveAsMine + "wait 1\n");
  EXPECT_EQ(lineCount(folder / "MINE.XBD"), 198);
  EXPECT_EQ(gameFileNames.currentFileName, "MINE.XBD");
  EXPECT_FALSE(puzzle.gameState.modified);
  EXPECT_EQ(puzzle.board[3][ExtentFirstColumn], 1);  // the whole outline again
  EXPECT_EQ(puzzle.board[3][ExtentLastColumn], 9);
  EXPECT_EQ(puzzle.board[3][3], 4);
}

TEST_F(EditorFiles, OpenBringsTheBoardAndItsGridIntoTheEditor) {
  run(IntoTheEditor + ToHex + PaintHex33 + SaveAsMine + "key Alt+G\nkey S\n" + OpenMine);
  EXPECT_EQ(puzzle.gridKind, Hexagonal);
  EXPECT_EQ(puzzle.board[3][3], 4);
  EXPECT_EQ(puzzle.board[3][ExtentFirstColumn], 2);  // the hexagonal outline of row 3
  EXPECT_EQ(puzzle.board[3][ExtentLastColumn], 10);
  EXPECT_EQ(gameFileNames.currentFileName, "MINE.XBD");
  EXPECT_EQ(editorState.brush, 0);
  EXPECT_FALSE(puzzle.gameState.modified);
  EXPECT_EQ(shell::activeAppState(), AppState::Editing);
  EXPECT_TRUE(displayFlags.screenValid);  // redrawn after the listing
}

TEST_F(EditorFiles, ACancelledOpenKeepsTheBoardButNotTheBrush) {
  // The save question first (No), then Esc in the name entry.
  run(IntoTheEditor + PaintSquare33 + "key Alt+E\nkey O\nkey N\nkey Esc\n");
  EXPECT_EQ(puzzle.board[3][3], 4);
  EXPECT_EQ(puzzle.gridKind, Square);
  EXPECT_EQ(editorState.brush, 0);
  EXPECT_TRUE(puzzle.gameState.modified);
  EXPECT_EQ(shell::activeAppState(), AppState::Editing);
}

TEST_F(EditorFiles, CancelAtTheQuestionAbandonsTheCommand) {
  const char* commands[] = {"key Alt+E\nkey N\n", "key Alt+E\nkey P\n", "key Alt+X\n",
                            ToHex.c_str()};
  for (const char* command : commands) {
    run(IntoTheEditor + PaintSquare33 + command + "key C\nwait 1\n");
    EXPECT_EQ(shell::activeAppState(), AppState::Editing) << command;
    EXPECT_EQ(puzzle.gridKind, Square) << command;
    EXPECT_EQ(puzzle.board[3][3], 4) << command;
    EXPECT_TRUE(puzzle.gameState.modified) << command;
    EXPECT_TRUE(displayFlags.screenValid) << command;
    EXPECT_EQ(screen.mode, ScreenMode::Graphics) << command;
  }
}

TEST_F(EditorFiles, ClosingTheWindowAsksAndCancelGoesOnEditing) {
  run(IntoTheEditor + PaintSquare33 + "close\nkey C\n" + PaintSquare33.substr(14) + "wait 1\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Editing);
  EXPECT_EQ(puzzle.board[3][3], 4);
  EXPECT_TRUE(puzzle.gameState.modified);
  EXPECT_TRUE(displayFlags.screenValid);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
}

TEST_F(EditorFiles, ClosingTheWindowEndsAfterNoOrAfterSaving) {
  EXPECT_EQ(run(IntoTheEditor + PaintSquare33 + "close\nkey N\nwait 1\n"), 0);
  EXPECT_EQ(screen.mode, ScreenMode::Text);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 1u);  // nothing waited after the end
  EXPECT_FALSE(std::filesystem::exists(folder / "MINE.XBD"));
  EXPECT_EQ(run(IntoTheEditor + PaintSquare33 + "close\nkey Y\ntype MINE\nkey Enter\nwait 1\n"), 0);
  EXPECT_EQ(lineCount(folder / "MINE.XBD"), 198);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 1u);
}

}  // namespace
