// Ending on a signal: no question, a changed game or board in its rescue
// file (openable with Open...), one line on stderr, nothing else written;
// and the signal handler itself, which only takes note.
#include <poll.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/board.h"
#include "platform/end_signals.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "storage/game_file_format.h"
#include "storage/game_files.h"
#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string ChangedGame =
    std::string(PastTheTitle) + "key Down\nkey Enter\nwait 3\nclick 170 177\nwait 1\n";
const std::string ChangedBoard =
    std::string(PastTheTitle) + "key E\nclick 482 139\nclick 162 170\n";

int filesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

using EndRequest = ProgramTest;

TEST_F(EndRequest, AChangedGameOrBoardIsRescuedWithoutAQuestion) {
  struct Case {
    const char* what;
    std::string script;
    int exitCode;
    const char* rescue;  // nullptr: nothing to rescue
    const char* line;
  } cases[] = {
      {"a changed game", ChangedGame + "signal TERM\n", 143, "RESCUE.XGM",
       "quarnex: ended by SIGTERM; the changed game was saved in RESCUE.XGM\n"},
      {"a changed game under a dialog", ChangedGame + "key Alt+O\ntype p\nsignal HUP\n", 129,
       "RESCUE.XGM", "quarnex: ended by SIGHUP; the changed game was saved in RESCUE.XGM\n"},
      {"a changed game at the close question", ChangedGame + "close\nsignal INT\n", 130,
       "RESCUE.XGM", "quarnex: ended by SIGINT; the changed game was saved in RESCUE.XGM\n"},
      {"a changed board", ChangedBoard + "signal TERM\n", 143, "RESCUE.XBD",
       "quarnex: ended by SIGTERM; the changed board was saved in RESCUE.XBD\n"},
      {"an unchanged game", std::string(PastTheTitle) + "key Enter\nwait 2\nsignal INT\n", 130,
       nullptr, ""},
      {"the selection screen", std::string(PastTheTitle) + "signal HUP\n", 129, nullptr, ""},
      {"the title", "signal TERM\n", 143, nullptr, ""},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const int code = run(c.script + "dump after.att\nkey Esc\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.what;
    EXPECT_EQ(code, c.exitCode) << c.what;
    EXPECT_EQ(scriptedCommandsLeft(), 2u) << c.what;  // ended at once
    EXPECT_EQ(screen.mode, ScreenMode::Text) << c.what;
    EXPECT_EQ(filesIn(folder), c.rescue ? 3 : 2) << c.what;  // the data files and the rescue
    if (c.rescue) {
      std::ifstream in(folder / c.rescue, std::ios::binary);
      if (std::string(c.rescue) == "RESCUE.XGM") {
        SavedGame game;
        EXPECT_TRUE(readGameFile(in, game)) << c.what;
        EXPECT_EQ(infoValue(game.board, MoveCountRow), 1) << c.what;
      } else {
        BoardGrid board;
        EXPECT_TRUE(readBoardFile(in, board)) << c.what;
        EXPECT_EQ(infoValue(board, PieceCountRow), 1) << c.what;
      }
      fs::remove(folder / c.rescue);
    }
  }
}

TEST_F(EndRequest, TheRescuedGameOpensLikeAnyOther) {
  run(ChangedGame + "signal TERM\n");
  BoardGrid played;
  std::copy(&Board[0][0], &Board[0][0] + BoardRows * BoardColumns, &played[0][0]);
  run(std::string(PastTheTitle) + "key o\ntype RESCUE\nkey Enter\nwait 1\n");
  EXPECT_EQ(activeAppState(), AppState::Playing);
  EXPECT_EQ(currentFileName, "RESCUE.XGM");
  EXPECT_EQ(gameState.moveCount, 1);
  for (int r = FirstCellRow; r <= LastCellRow; ++r)
    for (int c = 0; c < InfoColumn; ++c) EXPECT_EQ(Board[r][c], played[r][c]) << r << "," << c;
}

TEST(EndSignals, TheHandlerOnlyNotesTheFirstSignalAndWakesThePipe) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ASSERT_TRUE(catchEndSignals());
    EXPECT_EQ(caughtEndSignal(), 0);
    std::raise(signal);
    std::raise(SIGTERM);
    EXPECT_EQ(caughtEndSignal(), signal);  // the first one counts
    pollfd wake{endSignalWakeDescriptor(), POLLIN, 0};
    EXPECT_EQ(poll(&wake, 1, 0), 1) << signal;
    releaseEndSignals();
    EXPECT_EQ(caughtEndSignal(), 0);
    EXPECT_EQ(endSignalWakeDescriptor(), -1);
  }
}

}  // namespace
