// Games saved and opened through the whole program: Save As... from the
// play menu, then Open Game on the board-selection screen.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/board.h"
#include "shell/program.h"
#include "storage/game_file_format.h"
#include "storage/game_files.h"
#include "tests/shell/program_fixture.h"

namespace {

using StorageFilesProgram = ProgramTest;

TEST_F(StorageFilesProgram, AGameSavedFromTheMenuOpensFromTheSelectionScreen) {
  // Board 1 from the selection screen, then Save As... (hot letter A).
  run(std::string(PastTheTitle) + "key Enter\nkey Alt+Q\ntype a\ntype G1\nkey Enter\n");
  ASSERT_TRUE(std::filesystem::exists(folder / "G1.XGM"));
  EXPECT_EQ(currentFileName, "G1.XGM");
  std::ifstream in(folder / "G1.XGM", std::ios::binary);
  SavedGame saved;
  ASSERT_TRUE(readGameFile(in, saved));
  EXPECT_EQ(infoValue(saved.board, BoardNumberRow), 1);

  run(std::string(PastTheTitle) + "key o\ntype G1\nkey Enter\nwait 1\n");
  EXPECT_EQ(activeAppState(), AppState::Playing);
  EXPECT_EQ(currentFileName, "G1.XGM");
  EXPECT_EQ(gameState.boardNumber, 1);
  EXPECT_TRUE(saved.board == Board);
}

TEST_F(StorageFilesProgram, AnOpenGameThatFailsComesBackToTheSelectionScreen) {
  std::ofstream(folder / "BAD.XGM") << " 8 \r\n";
  run(std::string(PastTheTitle) + "key o\ntype BAD\nkey Enter\nkey Enter\nwait 1\n");
  EXPECT_EQ(activeAppState(), AppState::BoardSelection);
  EXPECT_EQ(currentFileName, "");
}

}  // namespace
