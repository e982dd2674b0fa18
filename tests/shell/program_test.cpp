// The program as a whole, driven through the scripted host as a player
// would: start-up, the title's waits, the board-selection screen's choices,
// the error handlers.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/moves.h"
#include "editor/editor_loop.h"
#include "platform/errors.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "play/play_menus.h"
#include "shell/program.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"
#include "ui/menu_bar.h"

namespace fs = std::filesystem;

namespace {

// The highlight frame of board b on the selection screen is drawn in white.
bool highlighted(int board) {
  int x0 = 100 * ((board - 1) / 5) + 25, y0 = 80 * ((board - 1) % 5) + 20;
  return platform::pixelAt(x0 + 30, y0) == 15 && platform::pixelAt(x0, y0 + 30) == 15;
}

// The toolbar's labels (read where no hot-letter line crosses them).
bool onSelectionScreen() { return screenTextAt(28, 54, 8) == "Open Boa"; }

bool onPlayScreen() { return screenTextAt(18, 56, 5) == "Moves"; }

}  // namespace

using StartUp = ProgramTest;

TEST_F(StartUp, WithoutAPointerDeviceAKeyLeavesTheTitle) {
  ScriptedOptions noMouse;
  noMouse.pointerDevicePresent = false;
  EXPECT_EQ(run("wait 1\nkey a\n", noMouse), 0);
  EXPECT_TRUE(onSelectionScreen());
  EXPECT_TRUE(highlighted(1));
  run("click 300 300\nwait 1\n", noMouse);  // no device, so no click is seen
  EXPECT_FALSE(onSelectionScreen());
}

TEST_F(StartUp, TheTitleWaitsForAKeyOrClick) {
  EXPECT_EQ(run("wait 2\n"), 0);
  EXPECT_EQ(screenTextAt(2, 32, 20), "Welcome to QUARNEX. ");
  EXPECT_EQ(screenTextAt(3, 33, 17), "DOS version 1.081");
  EXPECT_EQ(screenTextAt(30, 20, 43), "Click a mouse or press any key to continue.");
  EXPECT_FALSE(onSelectionScreen());
}

TEST_F(StartUp, TheTitleShowsTheDistributorAndTheEmblem) {
  run("wait 1\n");
  EXPECT_EQ(screenTextAt(27, 24, 34), "Distributed by TAVERLIN Publishing");
  struct Ball {
    int x, y, dark, bright;
  } balls[] = {{285, 180, 1, 9},  {355, 180, 2, 10}, {390, 240, 3, 11}, {355, 300, 4, 12},
               {285, 300, 5, 13}, {250, 240, 6, 14}, {320, 240, 8, 7}};
  for (const Ball& b : balls) {
    EXPECT_EQ(platform::pixelAt(b.x + 22, b.y), b.dark) << b.x << "," << b.y;  // the rim
    EXPECT_EQ(platform::pixelAt(b.x + 10, b.y + 10), b.bright)
        << b.x << "," << b.y;                                                 // the inner disc
    EXPECT_EQ(platform::pixelAt(b.x - 8, b.y - 8), 15) << b.x << "," << b.y;  // the highlight
  }
}

TEST_F(StartUp, AClickLeavesTheTitle) {
  run("click 300 300\n");
  EXPECT_TRUE(onSelectionScreen());
}

TEST_F(StartUp, KeysHeldDuringTheTitleAreNotSeenAfterIt) {
  // A held Down key repeats into the buffer; only the first ends the wait.
  run("type 2222\n");
  EXPECT_TRUE(onSelectionScreen());
  EXPECT_TRUE(highlighted(1));
  EXPECT_FALSE(highlighted(2));
}

TEST_F(StartUp, AMissingPictureFileEndsWithItsMessage) {
  fs::remove(folder / "QUARNEX.PIC");
  testing::internal::CaptureStdout();
  int code = run("key a\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't find QUARNEX.PIC file.\n");
  EXPECT_EQ(code, 1);
  // A player with no terminal sees it in a message window.
  EXPECT_EQ(scripted::scriptedFailureShown(), "Can't find QUARNEX.PIC file.");
}

TEST_F(StartUp, AShortPictureFileEndsTheSameWay) {
  std::ofstream(folder / "QUARNEX.PIC") << "32\n32\n0\n";
  testing::internal::CaptureStdout();
  run("key a\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't find QUARNEX.PIC file.\n");
}

namespace {

// The picture text with the words of `changes` (index, value) changed, one
// value a line.
std::string pictureWith(const std::string& text, const std::map<int, int>& changes) {
  std::istringstream in(text);
  std::string words, value;
  for (int i = 0; in >> value; ++i) {
    auto change = changes.find(i);
    words += (change == changes.end() ? value : std::to_string(change->second)) + "\r\n";
  }
  return words;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A picture file that could not be drawn, or that could hold start-up up or
// fill the memory, ends start-up with the picture's own message, before
// any game: a pipe (held open at both ends by the test), a file larger than
// any picture file, and headers the game would fail to draw.
TEST_F(StartUp, APictureFileThatCannotBeUsedEndsWithItsMessage) {
  const fs::path picture = folder / "QUARNEX.PIC";
  const std::string shipped = readText(picture);
  const struct {
    const char* name;
    std::map<int, int> changes;
  } headers[] = {
      {"a tile 700 wide", {{platform::tileOffset(0), 700}}},
      {"a tile 31 high", {{platform::tileOffset(29) + 1, 31}}},
      {"a mini tile 15 wide", {{platform::miniTileOffset(8), 15}}},
      {"an ornament of 0 rows", {{OrnamentTile + 1, 0}}},
      {"a menu icon past its words", {{MenuIcon, 40}}},
      {"a menu icon of negative width", {{MenuIcon, -3}}},
  };
  std::vector<std::pair<std::string, std::function<void()>>> cases;
  for (const auto& h : headers)
    cases.push_back({h.name, [&] { std::ofstream(picture) << pictureWith(shipped, h.changes); }});
#ifndef _WIN32  // POSIX only: a pipe under the name
  int pipeEnd = -1;
  cases.push_back({"a pipe", [&] {
                     fs::remove(picture);
                     ASSERT_EQ(mkfifo(picture.c_str(), 0600), 0);
                     pipeEnd = ::open(picture.c_str(), O_RDWR | O_NONBLOCK);
                   }});
#endif
  cases.push_back({"a file too large", [&] {
                     fs::remove(picture);
                     std::ofstream(picture) << shipped << std::string(PictureFileLargest, ' ');
                   }});
  // The same file as written here, unchanged, starts.
  std::ofstream(picture) << pictureWith(shipped, {});
  EXPECT_EQ(run(std::string(PastTheTitle) + "key Enter\nwait 2\n"), 0);
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    std::ofstream(picture) << shipped;
    make();
    testing::internal::CaptureStdout();
    EXPECT_NE(run("key a\n"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't find QUARNEX.PIC file.\n");
#ifndef _WIN32
    if (pipeEnd >= 0) ::close(std::exchange(pipeEnd, -1));
#endif
    fs::remove(picture);
  }
}

// Nothing draws the 31st tile slot, so it may hold anything.
TEST_F(StartUp, TheUnusedTileSlotIsNotChecked) {
  const fs::path picture = folder / "QUARNEX.PIC";
  const std::string changed = pictureWith(readText(picture), {{UnusedTileSlot, 700}});
  std::ofstream(picture) << changed;
  EXPECT_EQ(run(std::string(PastTheTitle) + "key Enter\nwait 2\n"), 0);
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
}

TEST_F(StartUp, NoDisplayEndsWithTheDisplayMessage) {
  ScriptedOptions noDisplay;
  noDisplay.displayAvailable = false;
  testing::internal::CaptureStdout();
  int code = run("key a\n", noDisplay);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quarnex requires VGA.\n");
  EXPECT_EQ(code, 1);
  EXPECT_EQ(scripted::scriptedFailureShown(), "Quarnex requires VGA.");
}

TEST_F(StartUp, AStartThatGoesOnShowsNoFailure) {
  run(std::string(PastTheTitle));
  EXPECT_EQ(scripted::scriptedFailureShown(), "");
}

TEST_F(StartUp, AnErrorLaterShowsItsNumberAndEndsTheProgram) {
  // Error 5 raised at the title's wait for a key, past the picture's own
  // handler: the default handler takes it.
  ScriptedOptions failing;
  failing.errorAtFirstIdlePoll = IllegalFunctionCall;
  EXPECT_EQ(run("wait 1\n", failing), 0);
  EXPECT_TRUE(screenShows("Error 5"));
  EXPECT_EQ(run("key a\n", failing), 1);
  EXPECT_EQ(screen.mode, ScreenMode::Graphics);  // at once, without the shutdown steps
}

using BoardSelection = ProgramTest;

TEST_F(BoardSelection, MovingKeysStopAtTheEdges) {
  struct Case {
    const char* keys;
    int board;
  } cases[] = {
      {"key Up\n", 1},    // first of its column
      {"key Left\n", 1},  // nothing left of the first column
      {"key Down\nkey Down\nkey Down\nkey Down\nkey Down\n", 5},  // last of its column
      {"key Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\n", 26},
      {"key 6\nkey 2\n", 7},                 // keypad digits with Num Lock on
      {"key Down\nkey Right\nkey Up\n", 6},  // Up moves; it is not "h" for Help
      {"key 5\nkey 7\n", 1},                 // other moving keys only redraw
  };
  for (const Case& c : cases) {
    run(std::string(PastTheTitle) + c.keys);
    EXPECT_TRUE(highlighted(c.board)) << c.keys;
    EXPECT_EQ(puzzle.gameState.lastBoardChoice, c.board) << c.keys;
  }
}

TEST_F(BoardSelection, HelpAndPreferenceComeBackWithTheSameBoard) {
  // Each opens its screen or dialog, which Esc closes again.
  for (const char* key : {"key h\n", "key Alt+P\n", "key /\n", "click 250 440\n"}) {
    run(std::string(PastTheTitle) + "key Right\nkey Down\n" + key + "key Esc\n");
    EXPECT_TRUE(onSelectionScreen()) << key;
    EXPECT_TRUE(highlighted(7)) << key;
  }
}

TEST_F(BoardSelection, EnterStartsTheHighlightedBoard) {
  run(std::string(PastTheTitle) + "key Right\nkey Enter\n");
  EXPECT_TRUE(onPlayScreen());
  EXPECT_EQ(puzzle.gameState.boardNumber, 6);
  EXPECT_EQ(puzzle.gameState.lastBoardChoice, 6);
}

TEST_F(BoardSelection, AClickOnAPreviewStartsThatBoard) {
  run(std::string(PastTheTitle) + "click 150 130\n");  // column 1, row 1: board 7
  EXPECT_TRUE(onPlayScreen());
  EXPECT_EQ(puzzle.gameState.boardNumber, 7);
  EXPECT_EQ(puzzle.gridKind, 0);
  run(std::string(PastTheTitle) + "click 150 210\n");  // board 8, hexagonal
  EXPECT_EQ(puzzle.gameState.boardNumber, 8);
  EXPECT_NE(puzzle.gridKind, 0);
}

TEST_F(BoardSelection, ExitWritesNoFile) {
  for (const char* key : {"key Esc\n", "key x\n", "key Alt+X\n", "click 60 440\n"}) {
    EXPECT_EQ(run(std::string(PastTheTitle) + key + "wait 5\n"), 0) << key;
    EXPECT_EQ(screen.mode, ScreenMode::Text) << key;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      (void)entry;
      ++files;
    }
    EXPECT_EQ(files, 2) << key;  // the picture and help files only
  }
}

TEST_F(BoardSelection, PreviewsAreRingsInThePieceColours) {
  run(std::string(PastTheTitle) + "wait 1\n");
  BoardGrid grid;
  for (int b = 1; b <= 30; ++b) {
    core::decodeBoardText(core::boardText(b), grid);
    const bool hexagonal = grid[1][InfoColumn] != 0;
    const int x0 = 100 * ((b - 1) / 5) + 25, y0 = 80 * ((b - 1) % 5) + 20;
    for (int row = FirstCellRow; row <= LastCellRow; ++row) {
      const RowExtent extent = core::rowExtent(grid, row);
      for (int column = extent.first; column <= extent.last; ++column) {
        const int code = grid[row][column];
        if (core::isVoid(code)) continue;
        const int x = hexagonal ? 6 * column + x0 - 3 * row + 3 : 6 * column + x0;
        const int y = hexagonal ? 5 * row + y0 + 5 : 6 * row + y0;
        const int color = code == 0 ? 15 : code <= 6 ? code + 8 : 7;
        // The ring's rightmost point; its centre stays black.
        ASSERT_EQ(platform::pixelAt(x + 2, y), color)
            << "board " << b << " row " << row << " column " << column;
        ASSERT_EQ(platform::pixelAt(x, y), 0)
            << "board " << b << " row " << row << " column " << column;
      }
    }
  }
}

TEST_F(BoardSelection, TheToolbarBandsAndTheirEdges) {
  // A press chooses by band, not by frame. The Exit band ends the run
  // before the script does; a board band starts a game.
  struct Case {
    const char* click;
    bool ended;
    int boardNumber;
  } cases[] = {
      {"click 15 415\n", true, -1},    // Exit, above and left of its frame
      {"click 14 440\n", false, -1},   // left of every band
      {"click 15 409\n", false, 5},    // just above the toolbar band
      {"click 614 100\n", false, 27},  // the last column
      {"click 615 100\n", false, -1},  // right of every band
      {"click 620 440\n", false, -1},
  };
  for (const Case& c : cases) {
    run(std::string(PastTheTitle) + c.click + "wait 2\n");
    EXPECT_EQ(scripted::scriptedCommandsLeft() > 0, c.ended) << c.click;
    EXPECT_EQ(puzzle.gameState.boardNumber, c.boardNumber) << c.click;
  }
}

TEST_F(BoardSelection, OpenGameAndOpenBoardCancelledComeBack) {
  for (const char* key :
       {"key o\n", "key O\n", "key Alt+O\n", "key d\n", "click 580 440\n", "click 480 440\n"}) {
    // The file chooser opens; Esc cancels it.
    run(std::string(PastTheTitle) + "key Down\n" + key + "wait 1\nkey Esc\n");
    EXPECT_TRUE(onSelectionScreen()) << key;
    EXPECT_TRUE(highlighted(2)) << key;
    EXPECT_EQ(puzzle.gameState.boardNumber, -1) << key;
  }
}

TEST_F(BoardSelection, ThePreviewsLeaveTheGamesBoardsAlone) {
  // The previews have a grid of their own; the main loop empties the
  // TargetBoard before acting on the choice, and the Board stays as it was.
  run(std::string(PastTheTitle) + "key Esc\n");
  for (int r = 0; r < BoardRows; ++r) {
    for (int c = 0; c < BoardColumns; ++c) {
      EXPECT_EQ(puzzle.board[r][c], VoidCode) << r << "," << c;
      EXPECT_EQ(puzzle.targetBoard[r][c], VoidCode) << r << "," << c;
    }
  }
}

using TopLevelStates = ProgramTest;

TEST_F(TopLevelStates, AGameOnANewBoardIsPlayingOnceItEntersPlay) {
  // The play loop of a new game runs inside the NewGame state; the close
  // question must still see a game in play.
  struct Case {
    const char* script;
    AppState state;
  } cases[] = {
      {"wait 1\n", AppState::Starting},
      {"key Space\n", AppState::BoardSelection},
      {"key Space\nwait 1\nkey e\nwait 1\n", AppState::Editing},
      {"key Space\nkey Enter\nwait 2\n", AppState::Playing},
      {"key Space\nkey Enter\nwait 2\nkey Alt+Q\nkey Enter\nwait 2\n", AppState::Playing},  // New
      {"key Space\nkey Enter\nwait 2\nkey Alt+Q\nkey Down\nkey Enter\n", AppState::BoardSelection},
  };
  for (const Case& c : cases) {
    run(c.script);
    EXPECT_EQ(shell::activeAppState(), c.state) << c.script;
  }
}

TEST_F(TopLevelStates, ResetPutsTheLoadedTablesBack) {
  run(std::string(PastTheTitle) + "key Enter\nwait 2\n");
  ASSERT_EQ(SpriteSheet[OrnamentTile], 32);  // the pictures were loaded
  shell::resetProgramState();
  EXPECT_EQ(std::count(SpriteSheet.begin(), SpriteSheet.end(), 0), SpriteSheetWords);
  EXPECT_EQ(puzzle.gameState.boardNumber, -1);
  EXPECT_EQ(&ui::loadedMenuSet(), &PlayMenuSet);
  editorState.brush = 5;
  shell::resetProgramState();
  EXPECT_EQ(editorState.brush, 0);
}

// A seeded start goes straight into play, past the title's wait and the
// selection screen, with the scramble core::seededShuffle makes from the
// same values, shown or not; New then shuffles from the clock again.
TEST_F(TopLevelStates, ASeededStartPlaysThatScramble) {
  for (const SeededStart seeded :
       {SeededStart{1, {20, 7}}, SeededStart{2, {80, 1572479u}}, SeededStart{30, {50, 0}}}) {
    const Puzzle expected =
        core::seededPuzzle(seeded.board, seeded.shuffle.moves, seeded.shuffle.seed);
    EXPECT_EQ(run("wait 3\n", {}, seeded), 0);
    EXPECT_EQ(shell::activeAppState(), AppState::Playing) << seeded.board;
    EXPECT_TRUE(onPlayScreen()) << seeded.board;
    EXPECT_EQ(puzzle.gameState.boardNumber, seeded.board);
    EXPECT_EQ(puzzle.gameState.moveCount, 0);
    EXPECT_TRUE(puzzle.board == expected.board) << seeded.board;
    EXPECT_EQ(puzzle.gameState.correctCount, expected.gameState.correctCount) << seeded.board;
  }
  const Puzzle expected = core::seededPuzzle(1, 20, 7);
  run("wait 3\nkey Alt+Q\nkey Enter\nwait 3\n", {}, SeededStart{1, {20, 7}});  // New
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_FALSE(puzzle.board == expected.board);
}

using AboutBoxInPlay = ProgramTest;

TEST_F(AboutBoxInPlay, ThePlayScreenIsWholeAgainAfterIt) {
  for (const char* open : {"key Alt+A\n", "click 50 70\n"}) {
    run(std::string(PastTheTitle) + "wait 1\nkey Enter\nwait 2\ndump before.att\n" + open +
        "key Esc\ndump after.att\n");
    std::ifstream before(folder / "before.att", std::ios::binary);
    std::ifstream after(folder / "after.att", std::ios::binary);
    const std::string a{std::istreambuf_iterator<char>(before), {}};
    const std::string b{std::istreambuf_iterator<char>(after), {}};
    ASSERT_EQ(a.size(), 307200u) << open;
    ASSERT_EQ(b.size(), 307200u) << open;
    int differing = 0;
    for (int y = 139; y <= 341; ++y) {  // where the box stood
      for (int x = 169; x <= 471; ++x) differing += a[y * 640 + x] != b[y * 640 + x];
    }
    EXPECT_EQ(differing, 0) << open;
  }
}

using ClosingTheWindow = ProgramTest;

TEST_F(ClosingTheWindow, EndsTheProgramInEveryState) {
  const char* scripts[] = {
      "close\n",                                           // the title
      "key Space\nclose\n",                                // board selection
      "key Space\nkey Enter\nwait 2\nclose\n",             // play
      "key Space\nkey Enter\nwait 2\nkey Alt+M\nclose\n",  // a menu open in play
      "key Space\nwait 1\nkey e\nwait 1\nclose\n",         // the editor
  };
  for (const char* script : scripts) {
    EXPECT_EQ(run(script), 0) << script;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
  }
}
