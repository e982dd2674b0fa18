// The text of game and board files: the exact bytes, the lengths of each
// kind of game, the reader's separators, and the files it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/builtin_boards.h"
#include "storage/game_file_format.h"

namespace {

// The header values of a game sit in one column of the same grid as its cells, a row for each
// value, so a test can spoil one of them without touching the rest.
void setInfo(BoardGrid& grid, InfoRow row, int value) {
  grid[row][InfoColumn] = static_cast<std::int16_t>(value);
}

// A game of built-in board 1 (or of a board from a file, number 0) with
// `undos` and `redos` records, its header filled in as saveGame writes it.
SavedGame sampleGame(int boardNumber, int undos, int redos) {
  SavedGame game;
  core::decodeBoardText(core::boardText(1), game.board);
  core::decodeBoardText(core::boardText(1), game.target);
  // The reader refuses a game with fewer moves than undos, so the move count stays seven above the
  // undos and a sample is not turned down for that reason.
  setInfo(game.board, MoveCountRow, undos + 7);
  setInfo(game.board, UndoCountRow, undos);
  setInfo(game.board, RedoCountRow, redos);
  setInfo(game.board, BoardNumberRow, boardNumber);
  setInfo(game.board, CorrectCountRow, 12);
  setInfo(game.board, MinutesRow, 3);
  setInfo(game.board, SecondsRow, 59);
  // Records count from 1. Slot 0 keeps its initial value here, yet it is written to the file ahead
  // of the others whenever the list is not empty.
  for (int k = 1; k <= undos; ++k) game.lists.undoList[k] = {2, 3, 13};
  for (int k = 1; k <= redos; ++k) game.lists.redoList[k] = {5, 1, 16};
  game.lists.undoCount = undos;
  game.lists.redoCount = redos;
  return game;
}

// Cuts the text at each "\r\n" and drops the line ends. Text left after the last one would be lost
// from the result, so it fails the calling test instead.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

// Leaves what was read in `game`, for the tests that compare it with what was written; the
// overload below is for those that ask only whether the text is accepted.
bool readsAsGame(const std::string& text, SavedGame& game) {
  std::istringstream in(text);
  return storage::readGameFile(in, game);
}

bool readsAsGame(const std::string& text) {
  SavedGame game;
  return readsAsGame(text, game);
}

bool readsAsBoard(const std::string& text) {
  BoardGrid grid;
  std::istringstream in(text);
  return storage::readBoardFile(in, grid);
}

TEST(StorageFilesFormat, EachValueIsItsSignOrASpaceThenDigitsThenASpace) {
  SavedGame game = sampleGame(1, 1, 0);
  // Slots 0 and 1 together hold both ends of the sixteen-bit range, a zero and a small negative
  // number, so the sign, the space and the widest values all show in the text.
  game.lists.undoList[0] = {-1, 0, 32767};
  game.lists.undoList[1] = {-32768, 9, 13};
  const std::string text = storage::gameFileText(game);
  EXPECT_EQ(text.substr(0, 10), " 8 \r\n 8 \r\n");
  const std::vector<std::string> lines = linesOf(text);
  // A grid is 11 rows of 18 values, 198 lines. Board 1 is built in, so no target follows, and one
  // undo gives two records of three values, slot 0 and slot 1.
  ASSERT_EQ(lines.size(), 198u + 6u);
  const std::vector<std::string> records(lines.begin() + 198, lines.end());
  EXPECT_EQ(records, (std::vector<std::string>{"-1 ", " 0 ", " 32767 ", "-32768 ", " 9 ", " 13 "}));
  EXPECT_EQ(lines[4 * 18 + InfoColumn], " 1 ");  // the undo count in row 4
}

TEST(StorageFilesFormat, AGameHoldsItsTargetOnlyWhenNotBuiltIn) {
  struct Case {
    int boardNumber, undos, redos;
    std::size_t lines;
  } cases[] = {
      {1, 0, 0, 198}, {1, 1, 0, 198 + 6},       {30, 0, 2, 198 + 9},
      {0, 0, 0, 396}, {0, 3, 4, 396 + 12 + 15}, {7, 500, 0, 198 + 3 * 501},
  };
  // A list that is not empty adds three lines for each record and three for slot 0; an empty one
  // adds nothing. Board 0 with 3 undos and 4 redos has two grids, 396 lines, then 3 * 4 = 12 and 3
  // * 5 = 15.
  for (const Case& c : cases) {
    const SavedGame game = sampleGame(c.boardNumber, c.undos, c.redos);
    EXPECT_EQ(linesOf(storage::gameFileText(game)).size(), c.lines)
        << c.boardNumber << " " << c.undos;
  }
}

TEST(StorageFilesFormat, AGameReadsBackAsItWasWritten) {
  for (int boardNumber : {0, 12}) {
    const SavedGame saved = sampleGame(boardNumber, 3, 2);
    SavedGame read;
    ASSERT_TRUE(readsAsGame(storage::gameFileText(saved), read));
    EXPECT_TRUE(saved.board == read.board);
    // Only a game with board number 0 carries its target in the file. For board 12 there is none
    // to compare.
    if (boardNumber == 0) {
      EXPECT_TRUE(saved.target == read.target);
    }
    EXPECT_EQ(read.lists.undoCount, 3);
    EXPECT_EQ(read.lists.redoCount, 2);
    // The whole lists are compared, so slot 0 and the slots past the count must match too, not
    // just the three records in use.
    EXPECT_EQ(read.lists.undoList, saved.lists.undoList);
    EXPECT_EQ(read.lists.redoList, saved.lists.redoList);
  }
}

TEST(StorageFilesFormat, TheReaderTakesSpacesCommasAndEitherLineEnd) {
  BoardGrid expected;
  core::decodeBoardText(core::boardText(3), expected);
  const std::string ends[] = {"\r\n", "\n", " ", ",", "  ,", " \r\n\r\n  "};
  for (const std::string& end : ends) {
    std::string text = "\r\n  ";
    // The values go row by row: number 20 belongs to row 1, column 2. A run of several separators
    // must count as one, or the later values would shift to other cells.
    for (int i = 0; i < 198; ++i) text += std::to_string(expected[i / 18][i % 18]) + end;
    text += "junk after the board is never read";
    BoardGrid grid;
    std::istringstream in(text);
    ASSERT_TRUE(storage::readBoardFile(in, grid)) << '"' << end << '"';
    EXPECT_TRUE(expected == grid);
  }
}

// Every section of a game file, cut short.
TEST(StorageFilesFormat, AFileThatEndsEarlyIsRefused) {
  const std::string full = storage::gameFileText(sampleGame(0, 2, 1));
  const std::size_t lines = linesOf(full).size();
  // This game has 396 grid lines, 9 for its undos and 6 for its redo, 411 in all. The cuts fall at
  // nothing, after one value, just before and after the Board, just before and after the target,
  // one value short of the undos (404) and one short of the end (410).
  for (std::size_t keep : {std::size_t{0}, std::size_t{1}, std::size_t{197}, std::size_t{198},
                           std::size_t{395}, std::size_t{396}, std::size_t{404}, lines - 1}) {
    std::string text;
    const std::vector<std::string> all = linesOf(full);
    for (std::size_t i = 0; i < keep; ++i) text += all[i] + "\r\n";
    EXPECT_FALSE(readsAsGame(text)) << keep << " lines";
  }
  EXPECT_TRUE(readsAsGame(full));
  // A value takes at least five characters with its line end, so the first 197 * 5 hold at most
  // 197 of the 198 values.
  EXPECT_FALSE(readsAsBoard(storage::boardFileText(sampleGame(0, 0, 0).target).substr(0, 197 * 5)));
}

TEST(StorageFilesFormat, ValuesThatAreNoSixteenBitNumbersAreRefused) {
  const std::string good = storage::boardFileText(sampleGame(0, 0, 0).target);
  ASSERT_TRUE(readsAsBoard(good));
  for (const char* value :
       {" 32768 ", "-32769 ", " 8x ", " abc ", " 8.5 ", " + ", " 99999999999999999999 "}) {
    std::string text = good;
    // Only the three characters of the value go; its line end stays, so the other 197 values are
    // still good and a refusal can come only from this one.
    text.replace(0, 3, value);  // the first value, " 8 "
    EXPECT_FALSE(readsAsBoard(text)) << value;
  }
}

// Games the program could never have written, one fault each.
TEST(StorageFilesFormat, GamesThatBreakTheGamesLimitsAreRefused) {
  using Change = std::function<void(SavedGame&)>;
  // Each change is made to a fresh game with 2 undos, 1 redo and 9 moves. The limit of 500 holds
  // for both lists together: 300 and 200 pass, while 300 and 201 fail though each is allowed
  // alone.
  const struct Case {
    const char* what;
    Change change;
    bool accepted;
  } cases[] = {
      {"as written", [](SavedGame&) {}, true},
      {"500 undos", [](SavedGame& g) { g = sampleGame(1, 500, 0); }, true},
      {"300 undos and 200 redos", [](SavedGame& g) { g = sampleGame(1, 300, 200); }, true},
      {"501 undos", [](SavedGame& g) { setInfo(g.board, UndoCountRow, 501); }, false},
      {"-1 undos", [](SavedGame& g) { setInfo(g.board, UndoCountRow, -1); }, false},
      {"501 redos", [](SavedGame& g) { setInfo(g.board, RedoCountRow, 501); }, false},
      {"-1 redos", [](SavedGame& g) { setInfo(g.board, RedoCountRow, -1); }, false},
      {"more than 500 records", [](SavedGame& g) { g = sampleGame(1, 300, 201); }, false},
      {"fewer moves than undos", [](SavedGame& g) { setInfo(g.board, MoveCountRow, 1); }, false},
      {"negative moves", [](SavedGame& g) { setInfo(g.board, MoveCountRow, -1); }, false},
      {"board 30", [](SavedGame& g) { setInfo(g.board, BoardNumberRow, 30); }, true},
      {"board 31", [](SavedGame& g) { setInfo(g.board, BoardNumberRow, 31); }, false},
      {"board -1", [](SavedGame& g) { setInfo(g.board, BoardNumberRow, -1); }, false},
      {"grid kind 2", [](SavedGame& g) { setInfo(g.board, GridKindRow, 2); }, false},
      {"code 29", [](SavedGame& g) { g.board[1][5] = 29; }, true},
      {"code 30", [](SavedGame& g) { g.board[1][5] = 30; }, false},
      {"code -1", [](SavedGame& g) { g.board[1][5] = -1; }, false},
      {"code -1 in the void border", [](SavedGame& g) { g.board[0][0] = -1; }, false},
      {"code 40 in column 14", [](SavedGame& g) { g.board[9][14] = 40; }, false},
      {"empty row",
       [](SavedGame& g) {
         // A first column beyond the last marks a row without cells, so 20 and 0 pass here
         // although a row that starts at column 0 is refused.
         g.board[4][16] = 20;
         g.board[4][17] = 0;
       },
       true},
      // A column or diagonal slide would carry these off the screen.
      {"a piece right of the outline", [](SavedGame& g) { g.board[4][12] = 3; }, false},
      {"a handle in the void border", [](SavedGame& g) { g.board[10][4] = 13; }, false},
      {"a piece in column 0", [](SavedGame& g) { g.board[5][0] = 1; }, false},
      {"row reaching column 9", [](SavedGame& g) { g.board[4][17] = 9; }, true},
      {"row reaching column 10", [](SavedGame& g) { g.board[4][17] = 10; }, false},
      {"row reaching column 14", [](SavedGame& g) { g.board[4][17] = 14; }, false},
      {"hexagonal grid for a square board", [](SavedGame& g) { setInfo(g.board, GridKindRow, 1); },
       false},
      {"row from column 0", [](SavedGame& g) { g.board[4][16] = 0; }, false},
      {"row from column -5", [](SavedGame& g) { g.board[4][16] = -5; }, false},
  };
  for (const Case& c : cases) {
    SavedGame game = sampleGame(1, 2, 1);
    c.change(game);
    EXPECT_EQ(readsAsGame(storage::gameFileText(game)), c.accepted) << c.what;
  }
}

// The target of a board that is not built in is checked like the Board.
TEST(StorageFilesFormat, AGamesOwnTargetAndABoardFileAreCheckedToo) {
  using Change = std::function<void(BoardGrid&)>;
  // The same grid is tried as a game's target and as a board file, and both must give the same
  // answer. Unlike in the Board, a piece outside the rows is accepted here.
  const struct Case {
    const char* what;
    Change change;
    bool accepted;
  } cases[] = {
      {"as written", [](BoardGrid&) {}, true},
      {"code 30", [](BoardGrid& t) { t[2][3] = 30; }, false},
      {"row to column 14",
       [](BoardGrid& t) {
         t[2][16] = 1;
         t[2][17] = 14;
       },
       false},
      {"pieces outside the rows", [](BoardGrid& t) { t[4][12] = 3; }, true},
  };
  for (const Case& c : cases) {
    // Board number 0 is needed: with a built-in number the target would not be written and the
    // change would never reach the reader.
    SavedGame game = sampleGame(0, 0, 0);
    c.change(game.target);
    EXPECT_EQ(readsAsGame(storage::gameFileText(game)), c.accepted) << c.what;
    EXPECT_EQ(readsAsBoard(storage::boardFileText(game.target)), c.accepted) << c.what;
  }
  // A board whose one row lies inside both outlines.
  BoardGrid board;
  core::clearGrid(board);
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    board[r][ExtentFirstColumn] = EmptyRowFirst;
    board[r][ExtentLastColumn] = EmptyRowLast;
  }
  // Columns 2 to 9 fit row 3 of the square outline, 1 to 9, and of the hexagonal one, which has
  // moved one column right by then. Only the grid kind can therefore decide the answer below.
  board[3][ExtentFirstColumn] = 2;
  board[3][ExtentLastColumn] = 9;
  for (int kind : {0, 1, 2, -1}) {
    setInfo(board, GridKindRow, kind);
    EXPECT_EQ(readsAsBoard(storage::boardFileText(board)), kind == 0 || kind == 1) << kind;
  }
}

TEST(StorageFilesFormat, EveryBuiltInBoardReadsBackAsABoardFile) {
  // Whoever tightens the reader's checks must keep these boards passing, square and hexagonal
  // alike.
  for (int n = 1; n <= BuiltInBoardCount; ++n) {
    BoardGrid board;
    core::decodeBoardText(core::boardText(n), board);
    EXPECT_TRUE(readsAsBoard(storage::boardFileText(board))) << n;
  }
}

// The hexagonal outline moves one column right every second row; a cell left
// of it in the lower rows would lie off the screen.
TEST(StorageFilesFormat, HexagonalRowsMustKeepToTheirOutline) {
  // Row 1 may span 1 to 9 and row 9, four columns further right, 5 to 13. Row 6 is one cell
  // shorter, 4 to 11. Row 9 from 1 to 5 has a good right end and fails on its left one.
  const struct {
    int row, first, last;
    bool accepted;
  } cases[] = {
      {1, 1, 9, true},  {1, 1, 10, false}, {9, 5, 13, true},  {9, 4, 13, false},
      {9, 1, 5, false}, {6, 4, 11, true},  {6, 3, 11, false}, {6, 4, 12, false},
  };
  for (const auto& c : cases) {
    BoardGrid board;
    core::clearGrid(board);
    // The other rows get their full hexagonal extents first, and then the one row under test is
    // changed, so that it alone can cause a refusal. In the other order its values would be
    // overwritten.
    core::setFullRowExtents(board, 1);
    setInfo(board, GridKindRow, 1);
    board[c.row][ExtentFirstColumn] = static_cast<std::int16_t>(c.first);
    board[c.row][ExtentLastColumn] = static_cast<std::int16_t>(c.last);
    EXPECT_EQ(readsAsBoard(storage::boardFileText(board)), c.accepted)
        << c.row << ": " << c.first << ".." << c.last;
  }
}

}  // namespace
