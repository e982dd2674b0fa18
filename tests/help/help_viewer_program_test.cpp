// The help viewer inside the whole program: reached from the board-selection
// screen and from the play menu, each screen whole again afterwards, and a
// help file that cannot be read never ending a game.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>

#include "core/board.h"
#include "help/help_pages.h"
#include "help/help_reader.h"
#include "shell/program.h"
#include "tests/help/help_viewer_fixture.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"

namespace fs = std::filesystem;

namespace {

using HelpInTheProgram = ProgramTest;

bool onSelectionScreen() { return screenTextAt(28, 54, 8) == "Open Boa"; }
bool onPlayScreen() { return screenTextAt(18, 56, 5) == "Moves"; }

float elapsedGameTime() {
  return puzzle.gameState.clock.clockNow - puzzle.gameState.clock.startTime;
}

}  // namespace

TEST_F(HelpInTheProgram, FromTheBoardSelectionScreen) {
  const std::string intoHelp = std::string(PastTheTitle) + "key Right\nkey h\n";
  run(intoHelp);
  EXPECT_EQ(pageShown(), HelpIndexPage);
  run(intoHelp + "key 4\nkey x\n");
  EXPECT_TRUE(onSelectionScreen());
  EXPECT_EQ(puzzle.gameState.lastBoardChoice, 6);
}

TEST_F(HelpInTheProgram, FromThePlayMenuWithTheClockHeld) {
  const std::string playing = std::string(PastTheTitle) + "key Enter\nwait 2\nwait 10\n";
  run(playing);
  ASSERT_TRUE(onPlayScreen());
  const float beforeHelp = elapsedGameTime();
  EXPECT_GT(beforeHelp, 10.0f);

  const std::string intoHelp = playing + "key Alt+H\nkey h\n";
  run(intoHelp);
  EXPECT_EQ(pageShown(), HelpIndexPage);
  run(intoHelp + "wait 100\nkey 2\nwait 200\nkey Esc\n");
  EXPECT_TRUE(onPlayScreen());
  EXPECT_NEAR(elapsedGameTime(), beforeHelp, 0.5f);
}

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
// A help file that could hold the game up or fill the memory (a pipe, held
// open at both ends by the test; an endless device; a huge file) gives the
// viewer's message, and the game in play goes on as it was.
TEST_F(HelpInTheProgram, AHelpFileThatCannotBeReadLeavesTheGameInPlay) {
  const std::string playing = std::string(PastTheTitle) + "key Enter\nwait 2\n";
  for (const char* kind : {"pipe", "endless", "huge"}) {
    SCOPED_TRACE(kind);
    const fs::path help = folder / HelpFileName;
    fs::remove(help);
    int pipeEnd = -1;
    if (std::string(kind) == "pipe") {
      ASSERT_EQ(mkfifo(help.c_str(), 0600), 0);
      pipeEnd = ::open(help.c_str(), O_RDWR | O_NONBLOCK);
      ASSERT_GE(pipeEnd, 0);
    }
    if (std::string(kind) == "endless") fs::create_symlink("/dev/zero", help);
    if (std::string(kind) == "huge") {
      std::ofstream(help) << "x";
      fs::resize_file(help, 2ull << 30);
    }
    run(playing + "key Alt+H\nkey h\n");
    EXPECT_TRUE(screenShows("QUARNEX.HLX file error."));
    const int moves = puzzle.gameState.moveCount;
    EXPECT_EQ(run(playing + "key Alt+H\nkey h\nkey Enter\n"), 0);
    EXPECT_TRUE(onPlayScreen());
    EXPECT_EQ(shell::activeAppState(), AppState::Playing);
    EXPECT_EQ(puzzle.gameState.moveCount, moves);
    if (pipeEnd >= 0) ::close(pipeEnd);
  }
}
#endif
