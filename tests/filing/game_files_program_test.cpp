// Games saved and opened through the whole program: Save As... from the
// play menu, then Open Game on the board-selection screen.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/board.h"
#include "filing/game_files.h"
#include "platform/game_folders.h"
#include "shell/program.h"
#include "storage/game_file_format.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

using StorageFilesProgram = ProgramTest;

TEST_F(StorageFilesProgram, AGameSavedFromTheMenuOpensFromTheSelectionScreen) {
  // Board 1 from the selection screen, then Save As... (hot letter A).
  run(std::string(PastTheTitle) + "key Enter\nkey Alt+Q\ntype a\ntype G1\nkey Enter\n");
  ASSERT_TRUE(std::filesystem::exists(folder / "G1.XGM"));
  EXPECT_EQ(gameFileNames.currentFileName, "G1.XGM");
  std::ifstream in(folder / "G1.XGM", std::ios::binary);
  SavedGame saved;
  ASSERT_TRUE(storage::readGameFile(in, saved));
  EXPECT_EQ(storage::infoValue(saved.board, BoardNumberRow), 1);

  run(std::string(PastTheTitle) + "key o\ntype G1\nkey Enter\nwait 1\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_EQ(gameFileNames.currentFileName, "G1.XGM");
  EXPECT_EQ(puzzle.gameState.boardNumber, 1);
  EXPECT_TRUE(saved.board == puzzle.board);
}

TEST_F(StorageFilesProgram, AnOpenGameThatFailsComesBackToTheSelectionScreen) {
  std::ofstream(folder / "BAD.XGM") << " 8 \r\n";
  run(std::string(PastTheTitle) + "key o\ntype BAD\nkey Enter\nkey Enter\nwait 1\n");
  EXPECT_EQ(shell::activeAppState(), AppState::BoardSelection);
  EXPECT_EQ(gameFileNames.currentFileName, "");
}

// A folder that refuses writing, root included: the game plays there, and
// each thing that cannot be kept says so with its own message. Looking at
// the best results writes nothing, there or anywhere.
TEST_F(StorageFilesProgram, AFolderThatRefusesWritingStillPlays) {
  const std::string playing =
      std::string(PastTheTitle) + "key Enter\nwait 3\nclick 349 134\nwait 1\n";
  const struct {
    std::string script;
    const char* message;
  } cases[] = {
      {playing + "key Alt+Q\ntype a\ntype G1\nkey Enter\n", "Can't save."},
      {std::string(PastTheTitle) + "key p\nkey s\n", "Can't save preferences."},
      {playing + "key Alt+H\ntype s\n", "No score was recorded."},
  };
  const fs::path here = fs::current_path();
  platform::setDataFolders({folder});
  for (const auto& c : cases) {
    fs::current_path("/proc/self");
    run(c.script);
    fs::current_path(here);
    EXPECT_TRUE(screenShows(c.message)) << c.message;
    EXPECT_EQ(shell::activeAppState(), c.message == std::string("Can't save preferences.")
                                           ? AppState::BoardSelection
                                           : AppState::Playing)
        << c.message;
  }
  run(playing + "key Alt+H\ntype s\nkey Enter\nwait 1\n");
  EXPECT_EQ(filesIn(folder), 2);  // the data files alone
  platform::setDataFolders({});
}

}  // namespace
