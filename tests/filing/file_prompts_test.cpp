// The save steps through the whole program: a Yes whose save did not
// happen keeps the player where they were with the work as it was, and a
// typed name that would replace a file of another name asks first.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/board.h"
#include "filing/game_files.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

using FilePromptsProgram = ProgramTest;

TEST_F(FilePromptsProgram, AYesThatSavesNothingKeepsThePlayerWhereTheyWere) {
  // After the question's Yes: Esc at the name entry, or a name that cannot
  // be saved and the "Can't save." message closed.
  const std::string cancelled = "key y\nkey Esc\n";
  const std::string failed = "key y\ntype a:b\nkey Enter\nkey Enter\n";
  struct Case {
    const char* what;
    std::string start, command, answer;
    AppState stays;
  } cases[] = {
      {"the close button", ChangedGame, "close\n", cancelled, AppState::Playing},
      {"the close button, failed", ChangedGame, "close\n", failed, AppState::Playing},
      {"Exit", ChangedGame, "key Alt+Q\ntype x\n", cancelled, AppState::Playing},
      {"New Board...", ChangedGame, "key Alt+Q\ntype b\n", cancelled, AppState::Playing},
      {"Open...", ChangedGame, "key Alt+Q\ntype o\n", cancelled, AppState::Playing},
      {"Edit Board, failed", ChangedGame, "key Alt+Q\ntype e\n", failed, AppState::Playing},
      {"the editor's Exit", ChangedBoard, "key Alt+E\ntype x\n", cancelled, AppState::Editing},
      {"the editor's close button, failed", ChangedBoard, "close\n", failed, AppState::Editing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        run(c.start + "dump before.att\n" + c.command + c.answer + "wait 1\n" + "dump after.att\n"),
        0)
        << c.what;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << c.what;  // the program did not end
    EXPECT_EQ(shell::activeAppState(), c.stays) << c.what;
    EXPECT_TRUE(puzzle.gameState.modified) << c.what;
    EXPECT_TRUE(bytesOf(folder / "after.att") == bytesOf(folder / "before.att")) << c.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 4)
        << c.what;  // the data files and the two dumps: nothing was saved
  }
}

TEST_F(FilePromptsProgram, ANameThatWouldReplaceAnotherFileAsksFirst) {
  const std::string saveAs = ChangedGame + "key Alt+Q\ntype a\n";
  struct Case {
    const char* what;
    const char* existing;
    std::string typed, answer;
    bool replaced;
  } cases[] = {
      {"cut to 8, Yes", "holiday1.XGM", "holiday12", "key y\n", true},
      {"cut to 8, Cancel", "holiday1.XGM", "holiday12", "key c\n", false},
      {"another case, Yes", "mygame1.XGM", "MYGAME1", "key y\n", true},
      {"exactly the name", "MYGAME1.XGM", "MYGAME1", "", true},
      {"exactly, with its extension", "MYGAME1.XGM", "MYGAME1.XGM", "", true},
  };
  for (const Case& c : cases) {
    std::ofstream(folder / c.existing) << "old";
    run(saveAs + "type " + c.typed + "\nkey Enter\n" + c.answer + "wait 1\n");
    EXPECT_EQ(bytesOf(folder / c.existing) != "old", c.replaced) << c.what;
    EXPECT_EQ(puzzle.gameState.modified, !c.replaced) << c.what;
    if (!c.replaced) {
      // Back at the entry with the typed name kept: Enter asks again.
      EXPECT_TRUE(screenShows("Save game as:")) << c.what;
      EXPECT_TRUE(screenShows(c.typed + "_")) << c.what;
    }
    fs::remove(folder / c.existing);
  }
  std::ofstream(folder / "holiday1.XGM") << "old";
  run(saveAs + "type holiday12\nkey Enter\n");
  EXPECT_TRUE(screenShows("Replace holiday1.XGM?"));
}

TEST_F(FilePromptsProgram, NoAtTheReplaceQuestionGoesBackToTheEntryWithTheName) {
  std::ofstream(folder / "holiday1.XGM") << "old";
  run(ChangedGame + "key Alt+Q\ntype a\ntype holiday12\nkey Enter\nkey n\n" +
      "key Backspace\nkey Backspace\ntype x\nkey Enter\nwait 1\n");
  EXPECT_EQ(bytesOf(folder / "holiday1.XGM"), "old");
  EXPECT_TRUE(fs::exists(folder / "holidayx.XGM"));
  EXPECT_EQ(gameFileNames.currentFileName, "holidayx.XGM");
  EXPECT_FALSE(puzzle.gameState.modified);
}

}  // namespace
