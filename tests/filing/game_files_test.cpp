// Saving and opening games and boards through their dialogs: what a round
// trip restores, what a failed or refused file leaves alone, and the save
// questions before a game or a board is thrown away.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/builtin_boards.h"
#include "filing/board_files.h"
#include "platform/clock_random.h"
#include "platform/screen.h"
#include "storage/game_file_format.h"
#include "tests/storage/files_fixture.h"

namespace {

using StorageFilesGame = FilesTest;

// Everything a saved game carries, as the game holds it.
struct GameSnapshot {
  // The two grids side by side: board is the one played on, target the arrangement it is compared
  // with. All members are copies, so later changes to the globals leave a snapshot as it was.
  BoardGrid board, target;
  std::int16_t kind;
  GameState state;
  UndoRedoLists lists;
  std::string current;
};

// Reads the globals puzzle, moveHistory and gameFileNames, so it must be taken after the setup is
// complete and before the call under test.
GameSnapshot snapshot() {
  GameSnapshot s;
  s.board = puzzle.board;
  s.target = puzzle.targetBoard;
  s.kind = puzzle.gridKind;
  s.state = puzzle.gameState;
  s.lists = moveHistory;
  s.current = gameFileNames.currentFileName;
  return s;
}

// Compares the globals with an earlier snapshot and labels each failure with `what`, since most
// callers run it once per file name. startTime is compared exactly, because a game left alone
// keeps the very same value. The redo list, correctCount, pieceCount, clockNow and modified are
// not compared, so a test that depends on them has to check them itself.
void expectUnchanged(const GameSnapshot& before, const std::string& what) {
  EXPECT_TRUE(puzzle.board == before.board) << what;
  EXPECT_TRUE(puzzle.targetBoard == before.target) << what;
  EXPECT_EQ(puzzle.gridKind, before.kind) << what;
  EXPECT_EQ(puzzle.gameState.moveCount, before.state.moveCount) << what;
  EXPECT_EQ(puzzle.gameState.boardNumber, before.state.boardNumber) << what;
  EXPECT_EQ(puzzle.gameState.handleCount, before.state.handleCount) << what;
  EXPECT_EQ(puzzle.gameState.clock.startTime, before.state.clock.startTime) << what;
  EXPECT_EQ(moveHistory.undoCount, before.lists.undoCount) << what;
  EXPECT_EQ(moveHistory.undoList, before.lists.undoList) << what;
  EXPECT_EQ(gameFileNames.currentFileName, before.current) << what;
}

// Searches the built-in boards in number order instead of fixing a number, so the tests still find
// a hexagonal board if the built-in set changes. Row 1 of the info column holds the grid kind,
// where a nonzero value counts as hexagonal.
int firstHexagonalBoard() {
  BoardGrid grid;
  for (int n = 1; n <= BuiltInBoardCount; ++n) {
    core::decodeBoardText(core::boardText(n), grid);
    if (grid[1][InfoColumn] != 0) return n;
  }
  // Board numbers start at 1 in the loop, so 0 stands for "none found".
  return 0;
}

// A game under way on built-in board `number`, or on that board taken as a
// board from a file (`fromFile`): two pieces exchanged, moves in both lists
// and 125.5 seconds on the clock.
void setUpGame(int number, bool fromFile) {
  // The board has to be chosen before pieceCount is read, because the counts below are derived
  // from that board.
  core::chooseBuiltInBoard(number);
  core::copyTargetIntoBoard(puzzle);
  const int pieces = puzzle.gameState.pieceCount;
  // Number 0 marks a game that belongs to no built-in board, the same value openBoard leaves after
  // reading a board file.
  puzzle.gameState.boardNumber = fromFile ? 0 : number;
  puzzle.gameState.moveCount = 9;
  // Two short of the full count, so the game counts as unsolved and must reopen with both solved
  // flags off.
  puzzle.gameState.correctCount = pieces - 2;
  puzzle.gameState.bestMoveCount = 1000;
  // The counted moves start at index 1, so slot 0 lies outside undoCount. It gets recognisable
  // values because the round trip compares the whole list, slot 0 included.
  moveHistory.undoList[0] = {1, 2, 3};  // a file opened earlier may have put it there
  for (int k = 1; k <= 4; ++k) moveHistory.undoList[k] = {std::int16_t(k), 5, 13};
  for (int k = 1; k <= 2; ++k) moveHistory.redoList[k] = {3, std::int16_t(k), 17};
  moveHistory.undoCount = 4;
  moveHistory.redoCount = 2;
  puzzle.gameState.clock.clockNow = platform::timerSeconds();
  // The extra half second shows the rounding of a save: 125.5 s is stored as 2 minutes and 5
  // seconds, and the reopened game shows 2 * 60 + 5 = 125 s.
  puzzle.gameState.clock.startTime = puzzle.gameState.clock.clockNow - 125.5f;
  puzzle.gameState.modified = true;
}

// A true result from runWith means openGame returned by itself. If it had failed, its message
// would still be waiting when the script ran out, and runWith would give false.
void openGameNamed(const std::string& name) {
  EXPECT_TRUE(runWith("type " + name + "\nkey Enter\n", filing::openGame)) << name;
}

// The round trip runs on a plain built-in board, on a hexagonal one, and on the hexagonal one with
// board number 0, where the game is not tied to a built-in number.
TEST_F(StorageFilesGame, AGameSavedAndOpenedAgainIsTheSameGame) {
  const struct {
    int number;
    bool fromFile;
  } cases[] = {{5, false}, {firstHexagonalBoard(), false}, {firstHexagonalBoard(), true}};
  for (const auto& c : cases) {
    resetStorage();
    setUpGame(c.number, c.fromFile);
    filing::saveGame("round");
    EXPECT_FALSE(puzzle.gameState.modified);
    EXPECT_EQ(gameFileNames.currentFileName, "round.XGM");
    // Taken after the save, because saving itself writes header values into the info column of
    // puzzle.board and sets the current name. The reopened game is expected to match that state.
    const GameSnapshot saved = snapshot();
    EXPECT_EQ(puzzle.board[8][InfoColumn], 2);  // the header stays in the Board
    EXPECT_EQ(puzzle.board[9][InfoColumn], 5);

    // Board, move lists and file name are all wiped first, so whatever matches below can only have
    // come from the file.
    core::resetBoardState();
    core::resetMoveHistory();
    filing::resetGameFiles();
    openGameNamed("round");
    const std::string what =
        "board " + std::to_string(c.number) + (c.fromFile ? " from a file" : "");
    EXPECT_TRUE(puzzle.board == saved.board) << what;
    EXPECT_TRUE(puzzle.targetBoard == saved.target) << what;
    EXPECT_EQ(puzzle.gridKind, saved.kind) << what;
    EXPECT_EQ(puzzle.gameState.boardNumber, saved.state.boardNumber) << what;
    EXPECT_EQ(puzzle.gameState.moveCount, 9) << what;
    EXPECT_EQ(puzzle.gameState.correctCount, saved.state.correctCount) << what;
    EXPECT_EQ(puzzle.gameState.pieceCount, saved.state.pieceCount) << what;
    EXPECT_EQ(puzzle.gameState.handleCount, saved.state.handleCount) << what;
    EXPECT_FALSE(puzzle.gameState.solvedOnce) << what;
    EXPECT_FALSE(puzzle.gameState.solvedNow) << what;
    EXPECT_EQ(puzzle.gameState.bestMoveCount, 1000) << what;
    EXPECT_EQ(moveHistory.undoCount, 4) << what;
    EXPECT_EQ(moveHistory.redoCount, 2) << what;
    EXPECT_EQ(moveHistory.undoList, saved.lists.undoList) << what;
    EXPECT_EQ(moveHistory.redoList, saved.lists.redoList) << what;
    // The clock runs on from the saved whole seconds.
    EXPECT_FLOAT_EQ(puzzle.gameState.clock.clockNow, platform::timerSeconds()) << what;
    // Only the difference is meaningful: clockNow is the present timer value, and startTime is
    // moved back from it by the saved time.
    EXPECT_FLOAT_EQ(puzzle.gameState.clock.clockNow - puzzle.gameState.clock.startTime, 125.0f)
        << what;
    EXPECT_EQ(gameFileNames.currentFileName, "round.XGM") << what;
    // The opened game still has to be drawn, so the screen must be marked as out of date.
    EXPECT_FALSE(displayFlags.screenValid) << what;
  }
}

// Equal correctCount and pieceCount are what make this game solved. setUpGame left a best of 1000
// moves, and the reopened game must show the 40 moves of this solution instead.
TEST_F(StorageFilesGame, AGameSavedSolvedReopensSolvedWithItsClockStopped) {
  setUpGame(3, false);
  puzzle.gameState.correctCount = puzzle.gameState.pieceCount;
  puzzle.gameState.moveCount = 40;
  filing::saveGame("solved");
  core::resetBoardState();
  openGameNamed("solved");
  EXPECT_TRUE(puzzle.gameState.solvedOnce);
  EXPECT_TRUE(puzzle.gameState.solvedNow);
  EXPECT_EQ(puzzle.gameState.bestMoveCount, 40);
  EXPECT_FLOAT_EQ(puzzle.gameState.clock.clockNow - puzzle.gameState.clock.startTime, 125.0f);
}

TEST_F(StorageFilesGame, AClockPastMidnightIsSavedAsTheGameShowsIt) {
  setUpGame(3, false);
  puzzle.gameState.clock.clockNow = 30.0f;
  // The timer restarts at midnight, so the plain difference is negative: 30 - 86310 = -86280.
  // Adding the 86400 seconds of a day gives 120, which is saved as 2 minutes and 0 seconds.
  puzzle.gameState.clock.startTime = 86400.0f - 90.0f;  // started 90 s before midnight
  filing::saveGame("late");
  EXPECT_EQ(puzzle.board[8][InfoColumn], 2);
  EXPECT_EQ(puzzle.board[9][InfoColumn], 0);
}

TEST_F(StorageFilesGame, AFailedOrRefusedOpenLeavesTheGameAsItWas) {
  setUpGame(5, false);
  filing::saveGame("good");
  std::string text = fileBytes("good.XGM");
  // Five bytes are missing at the end, so the file is good until its last part. A reader that
  // filled the game while still reading would have changed it before noticing.
  writeFile("SHORT.XGM", text.substr(0, text.size() - 5));
  // The new text is exactly as long as the five characters it replaces, so nothing after it shifts
  // and the count is the only thing wrong with the file.
  text.replace(4 * 18 * 5 + InfoColumn * 5, 5, " 501 ");  // the undo count
  writeFile("FULL.XGM", text);
  std::filesystem::create_directory("sub");
  // This copy is a valid game, so "sub/good" can only be refused for the folder in its name, not
  // for its contents.
  std::filesystem::copy_file("good.XGM", "sub/good.XGM");
  std::filesystem::create_directory("DIR.XGM");
  // A different board from the one in good.XGM, so a load that wrongly went through would show up
  // in the comparison.
  setUpGame(9, false);
  gameFileNames.currentFileName = "before.XGM";
  const GameSnapshot before = snapshot();
  for (const char* name :
       {"missing", "SHORT", "FULL", "sub/good", "../good", "C:good", "DIR", ".XGM"}) {
    // The run ends while the message waits.
    EXPECT_FALSE(runWith("type " + std::string(name) + "\nkey Enter\n", filing::openGame)) << name;
    EXPECT_TRUE(screenShows("Can't load file.")) << name;
    expectUnchanged(before, name);
  }
  // The runs above ended inside the message box. This one starts afresh with a second Enter, which
  // closes the message and lets openGame return to its caller.
  freshRun(folder.string());
  EXPECT_TRUE(
      runWith("type FULL\nkey Enter\nkey Enter\n", filing::openGame));  // the message closes
  expectUnchanged(before, "after the message");
}

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
// A pipe under a file's name is refused without reading from it. The test
// holds both ends, so a read would find what it wrote and never block.
TEST_F(StorageFilesGame, APipeUnderAFilesNameIsNeverRead) {
  const struct {
    const char* name;
    bool (*open)();
  } cases[] = {{"PIPE.XGM", filing::openGame}, {"PIPE.XBD", filing::openBoard}};
  for (const auto& c : cases) {
    freshRun(folder.string());
    ASSERT_EQ(mkfifo(c.name, 0600), 0);
    // Opening for both reading and writing does not wait for a partner at the other end, and
    // O_NONBLOCK keeps the read below from hanging if the pipe is empty.
    const int fd = ::open(c.name, O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x ", 2), 2);
    EXPECT_FALSE(runWith("type PIPE\nkey Enter\n", c.open)) << c.name;
    EXPECT_TRUE(screenShows("Can't load file.")) << c.name;
    char left[4];
    // Room for four bytes but exactly two expected: the "x " written above is still there, so the
    // open took nothing out of the pipe.
    EXPECT_EQ(::read(fd, left, sizeof left), 2) << c.name;
    ::close(fd);
  }
}
#endif

// Two results are checked here: runWith is true because the dialog ended within the script, while
// openGame and openBoard themselves return false because nothing was opened.
TEST_F(StorageFilesGame, ACancelledOpenChangesNothingAndSaysNothing) {
  setUpGame(5, false);
  gameFileNames.currentFileName = "before.XGM";
  const GameSnapshot before = snapshot();
  // Set to true beforehand, so that finding it false afterwards proves the dialog asked for a
  // redraw.
  displayFlags.screenValid = true;
  EXPECT_TRUE(runWith("type good\nkey Esc\n", [] { EXPECT_FALSE(filing::openGame()); }));
  EXPECT_FALSE(displayFlags.screenValid);
  expectUnchanged(before, "cancelled");
  EXPECT_TRUE(runWith("key Esc\n", [] { EXPECT_FALSE(filing::openBoard()); }));
  expectUnchanged(before, "board cancelled");
}

TEST_F(StorageFilesGame, SaveWithoutANameAsksForOneAndPutsTheScreenBack) {
  setUpGame(5, false);
  drawBusyScreen();
  const auto screenBefore = screen.pixels;
  // The empty argument is what brings up the name entry. The second run below is asked again
  // although MyGame.XGM is by then the current name.
  const auto saveAsked = [] { filing::saveGame(""); };
  EXPECT_TRUE(runWith("type MyGame\nkey Enter\n", saveAsked));
  EXPECT_EQ(screen.pixels, screenBefore);
  EXPECT_EQ(gameFileNames.currentFileName, "MyGame.XGM");
  EXPECT_TRUE(std::filesystem::exists("MyGame.XGM"));
  EXPECT_FALSE(puzzle.gameState.modified);

  puzzle.gameState.modified = true;
  EXPECT_TRUE(runWith("type Other\nkey Esc\n", saveAsked));
  EXPECT_EQ(screen.pixels, screenBefore);
  EXPECT_EQ(gameFileNames.currentFileName, "MyGame.XGM");
  EXPECT_TRUE(puzzle.gameState.modified);
  // The one file is MyGame.XGM, so the cancelled "Other" left nothing on disk.
  EXPECT_EQ(fileCount(), 1u);
}

// Names that would reach another folder fail like a file the system refuses.
TEST_F(StorageFilesGame, UnsafeNamesAreNeverWritten) {
  std::filesystem::create_directory("sub");
  for (const char* name : {"../evil", "sub/evil", "/tmp/evil", "C:evil", "..", "my game"}) {
    freshRun(folder.string());
    setUpGame(5, false);
    EXPECT_FALSE(runWith("", [&] { filing::saveGame(name); })) << name;
    EXPECT_TRUE(screenShows("Can't save.")) << name;
    // The name is taken over in its normalized form even though the save failed, so it cannot be
    // used as a sign that a file exists.
    EXPECT_EQ(gameFileNames.currentFileName, storage::normalizeFileName(name, ".XGM")) << name;
    EXPECT_TRUE(puzzle.gameState.modified) << name;
  }
  // The single entry counted is the folder "sub" itself, which the next check finds empty.
  EXPECT_EQ(fileCount(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty("sub"));
  // This is where "../evil" would have landed had its folder part been followed.
  EXPECT_FALSE(std::filesystem::exists(workFolder.parent_path() / "evil.XGM"));
  EXPECT_FALSE(std::filesystem::exists(workFolder.parent_path() / ".XGM"));
}

#ifndef _WIN32  // POSIX only: pipes, devices, file size limits, modes and signals
// The file system stops the write halfway (a file size limit).
TEST_F(StorageFilesGame, AFailedSaveLeavesTheOldFileWhole) {
  writeFile("OLD.XGM", "the old game");
  setUpGame(5, false);
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again afterwards.
  small.rlim_cur = 100;
  // Going over the limit sends SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with an error that saveGame can report.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool returned = runWith("", [] { filing::saveGame("OLD"); });
  // The limit and the handler are put back before the checks, so a failed expectation cannot leave
  // them in force for later tests.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(screenShows("Can't save."));
  EXPECT_EQ(fileBytes("OLD.XGM"), "the old game");
  EXPECT_EQ(fileCount(), 1u);  // no temporary left behind
  EXPECT_TRUE(puzzle.gameState.modified);
  EXPECT_EQ(gameFileNames.currentFileName, "OLD.XGM");  // "Save" tries the same name again
}
#endif

// An editor board of the hexagonal grid with an empty row and a row whose
// ends are void.
void setUpEditorBoard() {
  puzzle.gridKind = 1;
  core::clearGrid(puzzle.board);
  // The extents must be set before the loop, which reads them back to learn which columns of each
  // row belong to the hexagonal grid.
  core::setFullRowExtents(puzzle.board, 1);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(puzzle.board, r);
    for (int c = extent.first; c <= extent.last; ++c)
      puzzle.board[r][c] = static_cast<std::int16_t>((r + c) % 7);
  }
  // These two cells hold handles rather than pieces, which gives the handleCount of 2 expected
  // after reopening.
  puzzle.board[3][5] = 9;
  puzzle.board[6][7] = 25;
  // Eight cells become void here and three in the next line. Of the 77 cells, 77 - 8 - 3 - 2
  // handles leaves 64 pieces.
  for (int c = 3; c <= 10; ++c) puzzle.board[4][c] = VoidCode;
  puzzle.board[2][2] = puzzle.board[2][3] = puzzle.board[2][9] = VoidCode;
  puzzle.gameState.modified = true;
}

TEST_F(StorageFilesGame, ABoardSavedAndOpenedAgainIsTheSameBoard) {
  setUpEditorBoard();
  filing::saveBoard("hexa");
  EXPECT_FALSE(puzzle.gameState.modified);
  EXPECT_EQ(gameFileNames.currentFileName, "hexa.XBD");
  // The editor goes on drawing in every cell of the grid, so after the save its rows must have
  // their full extents again and not the trimmed ones written to the file.
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    EXPECT_EQ(puzzle.board[r][ExtentFirstColumn], core::fullRowExtent(1, r).first) << r;
    EXPECT_EQ(puzzle.board[r][ExtentLastColumn], core::fullRowExtent(1, r).last) << r;
  }
  BoardGrid file;
  std::istringstream in(fileBytes("hexa.XBD"));
  ASSERT_TRUE(storage::readBoardFile(in, file));
  // An empty row is written with first = 20 and last = 0. Since first is greater than last, a loop
  // from first to last visits no cell.
  EXPECT_EQ(file[4][ExtentFirstColumn], 20);
  EXPECT_EQ(file[4][ExtentLastColumn], 0);
  // The voids at columns 2, 3 and 9 are trimmed off the ends of the row, which leaves columns 4 to
  // 8.
  EXPECT_EQ(file[2][ExtentFirstColumn], 4);
  EXPECT_EQ(file[2][ExtentLastColumn], 8);
  // The expected info column, row by row: row 1 is the grid kind and row 2 the piece count, 64.
  const int info[] = {0, 1, 77 - 8 - 3 - 2, 0, 0, 0, 0, 0, 0, 0, VoidCode};
  for (int r = 0; r < BoardRows; ++r) EXPECT_EQ(file[r][InfoColumn], info[r]) << r;

  // Kind, number and modified flag are all set to values the file must overturn, so the checks
  // after openBoard cannot pass on leftovers.
  puzzle.gridKind = 0;
  puzzle.gameState.boardNumber = 4;
  puzzle.gameState.modified = true;
  filing::resetGameFiles();
  EXPECT_TRUE(runWith("type hexa\nkey Enter\n", [] { EXPECT_TRUE(filing::openBoard()); }));
  EXPECT_EQ(gameFileNames.currentFileName, "hexa.XBD");
  EXPECT_TRUE(puzzle.targetBoard == file);
  EXPECT_EQ(puzzle.gridKind, 1);
  EXPECT_EQ(puzzle.gameState.boardNumber, 0);
  EXPECT_FALSE(puzzle.gameState.modified);
  EXPECT_EQ(puzzle.gameState.handleCount, 2);
  EXPECT_EQ(puzzle.gameState.pieceCount, 77 - 8 - 3 - 2);
  const RowExtent empty = core::rowExtent(puzzle.targetBoard, 4);
  EXPECT_GT(empty.first, empty.last);
}

// The rescue's writes: the same bytes as Save and Save board, and the game
// or board goes on as it was, still changed, under its old name.
TEST_F(StorageFilesGame, AQuietWriteIsWhatSaveWritesAndChangesNothing) {
  const struct {
    const char* what;
    void (*setUp)();
    bool (*writeQuietly)(const std::string&);
    bool (*save)(const std::string&);
    const char* extension;
  } cases[] = {
      {"a game", [] { setUpGame(5, false); }, filing::writeGameQuietly, filing::saveGame, ".XGM"},
      {"a game of a board file", [] { setUpGame(firstHexagonalBoard(), true); },
       filing::writeGameQuietly, filing::saveGame, ".XGM"},
      {"an editor board", setUpEditorBoard, filing::writeBoardQuietly, filing::saveBoard, ".XBD"},
  };
  for (const auto& c : cases) {
    resetStorage();
    c.setUp();
    gameFileNames.currentFileName = std::string("OLD") + c.extension;
    // The whole Puzzle is compared. That would catch a quiet write that left the header values in
    // puzzle.board, as saveGame does.
    const Puzzle puzzleBefore = puzzle;
    const UndoRedoLists listsBefore = moveHistory;
    const std::uint32_t drawingsBefore = screen.changeCount;
    const std::string quiet = std::string("QUIET") + c.extension;
    EXPECT_TRUE(c.writeQuietly(quiet)) << c.what;
    EXPECT_TRUE(puzzle == puzzleBefore) << c.what;
    EXPECT_TRUE(moveHistory == listsBefore) << c.what;
    EXPECT_EQ(gameFileNames.currentFileName, std::string("OLD") + c.extension) << c.what;
    EXPECT_EQ(screen.changeCount, drawingsBefore) << c.what;  // nothing was drawn

    // The normal save runs second because it does change the name and the board, which would spoil
    // the comparisons above.
    c.save("SAVED");
    EXPECT_EQ(fileBytes(quiet), fileBytes(std::string("SAVED") + c.extension)) << c.what;
  }
}

TEST_F(StorageFilesGame, AFailedBoardOpenEmptiesTheNameAndKeepsTheTarget) {
  BoardGrid bad;
  core::decodeBoardText(core::boardText(2), bad);
  // The rest is a proper built-in board, so the grid kind is the only reason to refuse this file.
  bad[1][InfoColumn] = 3;  // no grid kind
  writeFile("BAD.XBD", storage::boardFileText(bad));
  core::loadBuiltInBoard(7);
  puzzle.gridKind = puzzle.targetBoard[1][InfoColumn];
  const GameSnapshot before = snapshot();
  // Three ways to fail: a file with bad contents, a file that does not exist, and a name that
  // points into a folder.
  for (const char* name : {"BAD", "none", "a/b"}) {
    bool opened = true;
    EXPECT_FALSE(runWith("type " + std::string(name) + "\nkey Enter\n", [&] {
      opened = filing::openBoard();
    })) << name;
    EXPECT_TRUE(screenShows("Can't load file.")) << name;
    expectUnchanged(before, name);
  }
}

TEST_F(StorageFilesGame, AFailedBoardSaveStillGivesTheEditorItsOutline) {
  // A folder under the file's name makes the write fail without any need for special permissions.
  std::filesystem::create_directory("HEXA.XBD");
  setUpEditorBoard();
  EXPECT_FALSE(
      runWith("", [] { filing::saveBoard("HEXA"); }));  // the run ends while the message waits
  EXPECT_TRUE(screenShows("Can't save."));
  freshRun(folder.string());
  setUpEditorBoard();
  EXPECT_TRUE(runWith("key Enter\n", [] { EXPECT_FALSE(filing::saveBoard("HEXA")); }));
  EXPECT_TRUE(puzzle.gameState.modified);
  // Row 4 is the empty row, which the file form marks with 20 and 0. Those values left behind
  // after a failed save would show up here.
  EXPECT_EQ(puzzle.board[4][ExtentFirstColumn], core::fullRowExtent(1, 4).first);
  EXPECT_EQ(puzzle.board[4][ExtentLastColumn], core::fullRowExtent(1, 4).last);
}

// One row of the tables below: the settings before the question, the keys that answer it, and the
// result expected.
struct AskCase {
  // 0 switches the question off, so the caller goes on at once and nothing is saved.
  int askSaveChange;
  bool modified;
  const char* current;
  // Empty where no question may appear. If one did, it would find no keys, the run would end and
  // runWith would return false.
  const char* script;
  // The value the question must return: true lets the caller throw the work away, false keeps the
  // player where they are.
  bool goesOn;
  const char* saved;  // the file written, or empty
};

// The question before New, Open..., Exit and the like, in play and in the
// editor: Yes saves and goes on when the save was made, No goes on, Cancel
// stays.
TEST_F(StorageFilesGame, TheAskFirstRule) {
  const AskCase cases[] = {
      {1, true, "ASK.XGM", "key y\n", true, "ASK.XGM"},
      {1, true, "ASK.XGM", "key n\n", true, ""},
      {1, true, "ASK.XGM", "key c\n", false, ""},
      {1, true, "ASK.XGM", "key Esc\n", false, ""},
      {1, true, "", "key y\ntype NEW\nkey Enter\n", true, "NEW.XGM"},
      // A Yes that saved nothing stays, so the game is not lost: a
      // cancelled name, a failed save.
      {1, true, "", "key y\nkey Esc\n", false, ""},
      {1, true, "a/b.XGM", "key y\nkey Enter\n", false, ""},
      {0, true, "ASK.XGM", "", true, ""},
      {1, false, "ASK.XGM", "", true, ""},
  };
  for (const AskCase& c : cases) {
    resetStorage();
    // The folder is emptied for each case, so fileCount below counts only what this case wrote.
    for (const auto& entry : std::filesystem::directory_iterator(workFolder))
      std::filesystem::remove(entry);
    setUpGame(5, false);
    preferencesState.preferences.askSaveChange = c.askSaveChange;
    puzzle.gameState.modified = c.modified;
    gameFileNames.currentFileName = c.current;
    drawBusyScreen();
    const auto screenBefore = screen.pixels;
    bool goesOn = false;
    EXPECT_TRUE(runWith(c.script, [&] { goesOn = filing::askFirst(); })) << c.script;
    EXPECT_EQ(goesOn, c.goesOn) << c.script;
    EXPECT_EQ(fileCount(), *c.saved ? 1u : 0u) << c.script;
    if (*c.saved) {
      EXPECT_TRUE(std::filesystem::exists(c.saved)) << c.script;
    }
    // Holds for every case, also when a name entry or the "Can't save." message was opened on top
    // of the question.
    EXPECT_EQ(screen.pixels, screenBefore) << c.script;
  }
}

TEST_F(StorageFilesGame, TheEditorsQuestionSavesTheBoard) {
  const AskCase cases[] = {
      {1, true, "ED.XBD", "key y\n", true, "ED.XBD"},
      {1, true, "ED.XBD", "key n\n", true, ""},
      {1, true, "ED.XBD", "key c\n", false, ""},
      {0, true, "ED.XBD", "", true, ""},
  };
  for (const AskCase& c : cases) {
    resetStorage();
    // A file left by the first case would make the later ones look as if they had saved.
    std::filesystem::remove("ED.XBD");
    setUpEditorBoard();
    preferencesState.preferences.askSaveChange = c.askSaveChange;
    gameFileNames.currentFileName = c.current;
    bool goesOn = false;
    // The editor's counterpart of askFirst, with the same answers, but its Yes has to write an
    // .XBD board instead of a game.
    EXPECT_TRUE(runWith(c.script, [&] { goesOn = filing::confirmDiscardBoard(); })) << c.script;
    EXPECT_EQ(goesOn, c.goesOn) << c.script;
    EXPECT_EQ(std::filesystem::exists("ED.XBD"), *c.saved != 0) << c.script;
  }
}

}  // namespace
