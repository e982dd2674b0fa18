// Ending on a signal: no question, a changed game or board in its rescue
// file (openable with Open...), one line on stderr, nothing else written;
// the signal handler itself, which only takes note; and the hidden page's
// keep, which writes the same rescue file and changes nothing else.
#ifndef _WIN32
#include <poll.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/board.h"
#include "core/undo_lists.h"
#include "editor/editor_loop.h"
#include "filing/game_files.h"
#include "platform/end_signals.h"
#include "platform/screen.h"
#include "platform/sound_queue.h"
#include "shell/end_request.h"
#include "shell/program.h"
#include "storage/game_file_format.h"
#include "storage/rescue_files.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

using EndRequest = ProgramTest;

TEST_F(EndRequest, AChangedGameOrBoardIsRescuedWithoutAQuestion) {
  struct Case {
    const char* what;
    std::string script;
    int exitCode;
    const char* rescue;  // nullptr: nothing to rescue
    std::string line;    // the signals as the system names them (15, 1, 2: TERM, HUP, INT)
  } cases[] = {
      {"a changed game", ChangedGame + "signal TERM\n", 143, "RESCUE.XGM",
       "quarnex: ended by " + platform::endSignalName(15) +
           "; the changed game was saved in {rescue}\n"},
      {"a changed game under a dialog", ChangedGame + "key Alt+O\ntype p\nsignal HUP\n", 129,
       "RESCUE.XGM",
       "quarnex: ended by " + platform::endSignalName(1) +
           "; the changed game was saved in {rescue}\n"},
      {"a changed game at the close question", ChangedGame + "close\nsignal INT\n", 130,
       "RESCUE.XGM",
       "quarnex: ended by " + platform::endSignalName(2) +
           "; the changed game was saved in {rescue}\n"},
      {"a changed board", ChangedBoard + "signal TERM\n", 143, "RESCUE.XBD",
       "quarnex: ended by " + platform::endSignalName(15) +
           "; the changed board was saved in {rescue}\n"},
      {"an unchanged game", std::string(PastTheTitle) + "key Enter\nwait 2\nsignal INT\n", 130,
       nullptr, ""},
      {"the selection screen", std::string(PastTheTitle) + "signal HUP\n", 129, nullptr, ""},
      {"the title", "signal TERM\n", 143, nullptr, ""},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const int code = run(c.script + "dump after.att\nkey Esc\n");
    std::string line = c.line;
    if (line.find("{rescue}") != std::string::npos)
      line.replace(line.find("{rescue}"), 8, (fs::canonical(folder) / c.rescue).string());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), line) << c.what;
    EXPECT_EQ(code, c.exitCode) << c.what;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 2u) << c.what;  // ended at once
    EXPECT_EQ(screen.mode, ScreenMode::Text) << c.what;
    // The data files, the rescue and its note for the next start.
    EXPECT_EQ(filesIn(folder), c.rescue ? 4 : 2) << c.what;
    if (c.rescue) {
      {  // closed before the file is removed, which Windows refuses while it is open
        std::ifstream in(folder / c.rescue, std::ios::binary);
        if (std::string(c.rescue) == "RESCUE.XGM") {
          SavedGame game;
          EXPECT_TRUE(storage::readGameFile(in, game)) << c.what;
          EXPECT_EQ(storage::infoValue(game.board, MoveCountRow), 1) << c.what;
        } else {
          BoardGrid board;
          EXPECT_TRUE(storage::readBoardFile(in, board)) << c.what;
          EXPECT_EQ(storage::infoValue(board, PieceCountRow), 1) << c.what;
        }
      }
      fs::remove(folder / c.rescue);
      fs::remove(folder / RescueNoteName);
    }
  }
}

TEST_F(EndRequest, TheRescuedGameOpensLikeAnyOther) {
  run(ChangedGame + "signal TERM\n");
  BoardGrid played;
  played = puzzle.board;
  // The first key closes the message that tells of the rescue.
  run(std::string(PastTheTitle) + "key Enter\nkey o\ntype RESCUE\nkey Enter\nwait 1\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_EQ(gameFileNames.currentFileName, "RESCUE.XGM");
  EXPECT_EQ(puzzle.gameState.moveCount, 1);
  for (int r = FirstCellRow; r <= LastCellRow; ++r)
    for (int c = 0; c < InfoColumn; ++c)
      EXPECT_EQ(puzzle.board[r][c], played[r][c]) << r << "," << c;
}

// Everything a hide could change that the player would notice, or that the
// game would save: the state structs, the screen and its drawings, the
// sound and the time.
struct RunEnd {
  int exitCode;
  Puzzle puzzle;
  UndoRedoLists lists;
  GameFileNames names;
  EditorState editor;
  Screen screen;  // its change count is the number of drawings in the run
  std::vector<QueuedSound> sounds;
  double seconds;
  std::size_t commandsLeft;
};

template <typename Run>
RunEnd runEnd(Run run) {
  const std::uint32_t drawingsBefore = ::screen.changeCount;
  const int exitCode = run();
  RunEnd end{exitCode,
             puzzle,
             moveHistory,
             gameFileNames,
             editorState,
             ::screen,
             platform::takeSoundLog(),
             scripted::scriptedElapsedSeconds(),
             scripted::scriptedCommandsLeft()};
  end.screen.changeCount -= drawingsBefore;
  return end;
}

void expectSameRun(const RunEnd& a, const RunEnd& b, const char* what) {
  EXPECT_EQ(a.exitCode, b.exitCode) << what;
  EXPECT_TRUE(a.puzzle == b.puzzle) << what;
  EXPECT_TRUE(a.lists == b.lists) << what;
  EXPECT_TRUE(a.names == b.names) << what;
  EXPECT_TRUE(a.editor == b.editor) << what;
  EXPECT_TRUE(a.screen == b.screen) << what;  // the frame and its change count
  ASSERT_EQ(a.sounds.size(), b.sounds.size()) << what;
  for (std::size_t k = 0; k < a.sounds.size(); ++k) {
    EXPECT_EQ(a.sounds[k].frequency, b.sounds[k].frequency) << what << " " << k;
    EXPECT_EQ(a.sounds[k].seconds, b.sounds[k].seconds) << what << " " << k;
  }
  EXPECT_EQ(a.seconds, b.seconds) << what;
  EXPECT_EQ(a.commandsLeft, b.commandsLeft) << what;
}

bool sameCells(const BoardGrid& a, const BoardGrid& b) {
  for (int r = FirstCellRow; r <= LastCellRow; ++r)
    for (int c = 0; c < InfoColumn; ++c)
      if (a[r][c] != b[r][c]) return false;
  return true;
}

// The rescue holds the game as it stands: its board and counters.
void expectRescuedGame(const fs::path& file, const char* what) {
  std::ifstream in(file, std::ios::binary);
  SavedGame game;
  ASSERT_TRUE(storage::readGameFile(in, game)) << what;
  EXPECT_TRUE(sameCells(game.board, puzzle.board)) << what;
  EXPECT_EQ(storage::infoValue(game.board, GridKindRow), puzzle.gridKind) << what;
  EXPECT_EQ(storage::infoValue(game.board, PieceCountRow), puzzle.gameState.pieceCount) << what;
  EXPECT_EQ(storage::infoValue(game.board, MoveCountRow), puzzle.gameState.moveCount) << what;
  EXPECT_EQ(storage::infoValue(game.board, CorrectCountRow), puzzle.gameState.correctCount) << what;
  EXPECT_EQ(storage::infoValue(game.board, BoardNumberRow), puzzle.gameState.boardNumber) << what;
  EXPECT_EQ(game.lists.undoCount, moveHistory.undoCount) << what;
  EXPECT_EQ(game.lists.redoCount, moveHistory.redoCount) << what;
  EXPECT_GT(puzzle.gameState.moveCount, 0) << what;
}

void expectRescuedBoard(const fs::path& file, const char* what) {
  std::ifstream in(file, std::ios::binary);
  BoardGrid board;
  ASSERT_TRUE(storage::readBoardFile(in, board)) << what;
  EXPECT_TRUE(sameCells(board, puzzle.board)) << what;
  EXPECT_EQ(storage::infoValue(board, GridKindRow), puzzle.gridKind) << what;
  EXPECT_EQ(storage::infoValue(board, PieceCountRow), 1) << what;
}

// The page hidden: a run with `hide` ends exactly as the same run without
// it, with nothing on stderr, and leaves the rescue file when the work had
// changed; the game or board is still changed afterwards.
TEST_F(EndRequest, AHiddenPageKeepsTheChangedWorkAndChangesNothingElse) {
  struct Case {
    const char* what;
    std::string script;
    const char* rescue;  // nullptr: nothing to keep
  } cases[] = {
      {"a changed game", ChangedGame, "RESCUE.XGM"},
      {"a changed game of board 1",
       std::string(PastTheTitle) + "key Enter\nwait 3\nclick 349 134\nwait 1\n", "RESCUE.XGM"},
      {"a changed game under a dialog", ChangedGame + "key Alt+O\ntype p\n", "RESCUE.XGM"},
      {"a changed game at the close question", ChangedGame + "close\n", "RESCUE.XGM"},
      {"a changed board", ChangedBoard, "RESCUE.XBD"},
      {"an unchanged game", std::string(PastTheTitle) + "key Enter\nwait 2\n", nullptr},
      {"an unchanged board", std::string(PastTheTitle) + "key E\n", nullptr},
      {"the selection screen", std::string(PastTheTitle), nullptr},
      {"the title", "", nullptr},
  };
  for (const Case& c : cases) {
    const std::string after = "wait 1.5\ndump after.att\n";
    const RunEnd plain = runEnd([&] { return run(c.script + after); });
    fs::remove(folder / "after.att");
    ::testing::internal::CaptureStderr();
    const RunEnd hidden = runEnd([&] { return run(c.script + "hide\n" + after); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
    expectSameRun(plain, hidden, c.what);
    // The data files, the dump, the rescue and its note.
    EXPECT_EQ(filesIn(folder), c.rescue ? 5 : 3) << c.what;
    EXPECT_EQ(puzzle.gameState.modified, c.rescue != nullptr) << c.what;
    if (c.rescue && std::string(c.rescue) == "RESCUE.XGM")
      expectRescuedGame(folder / c.rescue, c.what);
    if (c.rescue && std::string(c.rescue) == "RESCUE.XBD")
      expectRescuedBoard(folder / c.rescue, c.what);
    if (c.rescue) fs::remove(folder / c.rescue);
    fs::remove(folder / RescueNoteName);
    fs::remove(folder / "after.att");
  }
}

// A second hide after more moves keeps the game as it stands then, in the
// same file.
TEST_F(EndRequest, EachHideKeepsTheGameAsItStandsThen) {
  run(ChangedGame + "hide\nclick 170 177\nwait 1\nhide\n");
  EXPECT_EQ(puzzle.gameState.moveCount, 2);
  expectRescuedGame(folder / "RESCUE.XGM", "after two moves");
  EXPECT_FALSE(fs::exists(folder / "RESCUE2.XGM"));
}

// Each run's rescue takes a name no older rescue has; once all nine are
// taken, the oldest is replaced.
TEST_F(EndRequest, ANewRescueNeverReplacesAnOlderOne) {
  for (int k = 1; k <= RescueNames; ++k) {
    fs::remove(folder / RescueNoteName);  // so the next start shows no message first
    run(ChangedGame + "signal TERM\n");
    const fs::path file = folder / storage::rescueName(k, ".XGM");
    ASSERT_TRUE(fs::exists(file)) << k;
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(20 - k));
  }
  EXPECT_EQ(storage::rescueName(1, ".XGM"), "RESCUE.XGM");
  EXPECT_EQ(storage::rescueName(9, ".XGM"), "RESCUE9.XGM");
  fs::last_write_time(folder / "RESCUE4.XGM",
                      fs::file_time_type::clock::now() - std::chrono::hours(30));
  const std::string keptBytes = bytesOf(folder / "RESCUE.XGM");
  fs::remove(folder / RescueNoteName);
  run(ChangedGame + "click 170 177\nwait 1\nsignal TERM\n");  // two moves
  SavedGame game;
  std::ifstream in(folder / "RESCUE4.XGM", std::ios::binary);
  ASSERT_TRUE(storage::readGameFile(in, game));
  EXPECT_EQ(storage::infoValue(game.board, MoveCountRow), 2);
  EXPECT_EQ(bytesOf(folder / "RESCUE.XGM"), keptBytes);
  EXPECT_EQ(filesIn(folder), 2 + RescueNames + 1);  // data files, rescues, note
}

// The first start after a rescue says where it is, over the selection
// screen, and opens nothing; later starts say nothing.
TEST_F(EndRequest, TheNextStartTellsOfTheRescueOnce) {
  // Each next start's message closed by a key before the scripts' own.
  run(ChangedBoard + "signal TERM\n");
  run("key Space\nkey Enter\n" + ChangedGame.substr(PastTheTitle.size()) + "signal TERM\n");
  run("key Space\nkey Enter\n" + ChangedGame.substr(PastTheTitle.size()) + "signal TERM\n");
  ASSERT_TRUE(fs::exists(folder / "RESCUE2.XGM"));
  run(std::string(PastTheTitle) + "wait 1\n");
  EXPECT_TRUE(screenShows("Rescued game: RESCUE2.XGM"));
  EXPECT_EQ(shell::activeAppState(), AppState::BoardSelection);
  EXPECT_FALSE(fs::exists(folder / RescueNoteName));
  run(std::string(PastTheTitle) + "wait 1\n");
  EXPECT_FALSE(screenShows("Rescued"));
  EXPECT_EQ(shell::activeAppState(), AppState::BoardSelection);

  run(ChangedBoard + "signal TERM\n");  // nothing to tell: no message in its way
  run("wait 1\n");                      // still at the title: the note waits
  EXPECT_TRUE(fs::exists(folder / RescueNoteName));
  run(std::string(PastTheTitle) + "wait 1\n");
  EXPECT_TRUE(screenShows("Rescued board: RESCUE2.XBD"));
}

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
TEST(EndSignals, TheHandlerOnlyNotesTheFirstSignalAndWakesThePipe) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ASSERT_TRUE(platform::catchEndSignals());
    EXPECT_EQ(platform::caughtEndSignal(), 0);
    std::raise(signal);
    std::raise(SIGTERM);
    EXPECT_EQ(platform::caughtEndSignal(), signal);  // the first one counts
    pollfd wake{platform::endSignalWakeDescriptor(), POLLIN, 0};
    EXPECT_EQ(poll(&wake, 1, 0), 1) << signal;
    platform::releaseEndSignals();
    EXPECT_EQ(platform::caughtEndSignal(), 0);
    EXPECT_EQ(platform::endSignalWakeDescriptor(), -1);
  }
}
#endif

}  // namespace
