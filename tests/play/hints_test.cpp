// Hint and Solve in play, through the whole program: a hint shows the next
// move and changes nothing, in keyboard mode it points the cursor so that
// Enter makes that move; Solve plays to "You did it!" as recorded moves that
// Undo takes back, enters no best result, and stops at a key.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/undo_lists.h"
#include "platform/screen.h"
#include "play/hints.h"
#include "shell/program.h"
#include "storage/game_file_format.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

using Hints = ProgramTest;

// Board 2 (hexagonal) and board 1 (square) scrambled with 20 moves.
const SeededStart Hexagonal{2, {20, 7}};
const SeededStart Square{1, {20, 11}};

using Frame = decltype(Screen::pixels);

// The board's frame on the play screen, where a hint may draw.
bool sameBoardArea(const Frame& a, const Frame& b) {
  for (int y = 80; y <= 400; ++y)
    for (int x = 64; x <= 404; ++x)
      if (a[y * ScreenWidth + x] != b[y * ScreenWidth + x]) return false;
  return true;
}

TEST_F(Hints, AHintBlinksTheNextMoveAndChangesNothing) {
  for (const SeededStart& start : {Hexagonal, Square}) {
    std::vector<Frame> shown;
    ScriptedOptions options;
    options.onSleep = [&] { shown.push_back(screen.pixels); };
    run("wait 3\nkey F1\nwait 1\n", options, start);
    EXPECT_EQ(puzzle.gameState.moveCount, 0) << start.board;
    EXPECT_EQ(moveHistory.undoCount, 0) << start.board;
    ASSERT_FALSE(hintState.moves.empty()) << start.board;
    EXPECT_TRUE(puzzle.gameState.helped) << start.board;
    // The last frame of the shuffle, then the blinks: the handle's tile
    // framed in white and not, and at the end the board as it was.
    const PlayerMove hinted = hintState.moves.front();
    const PixelPoint tile = core::cellOrigin(hinted.column, hinted.row);
    const auto framed = [&](const Frame& f) {
      return f[(tile.y + 16) * ScreenWidth + tile.x] == 15 &&
             f[tile.y * ScreenWidth + tile.x + 16] == 15;
    };
    const Frame before = shown[shown.size() - 7];
    int blinks = 0;
    for (std::size_t k = shown.size() - 6; k < shown.size(); ++k) blinks += framed(shown[k]);
    EXPECT_EQ(blinks, 3) << start.board;
    EXPECT_FALSE(framed(before)) << start.board;
    EXPECT_TRUE(sameBoardArea(screen.pixels, before)) << start.board;
  }
}

TEST_F(Hints, InKeyboardModeEnterMakesTheHintedMove) {
  for (const SeededStart& start : {Hexagonal, Square}) {
    run("wait 3\nkey Alt+O\ntype k\nkey F1\nwait 1\nkey Enter\nwait 1\n", {}, start);
    ASSERT_EQ(moveHistory.undoCount, 1) << start.board;
    const PlayerMove hinted = hintState.moves.front();
    const MoveRecord made = moveHistory.undoList[1];
    EXPECT_EQ(made.column, hinted.column) << start.board;
    EXPECT_EQ(made.row, hinted.row) << start.board;
    EXPECT_EQ(made.moveCode, hinted.moveCode) << start.board;
  }
}

TEST_F(Hints, SolvePlaysToTheEndAndUndoTakesItBack) {
  run("wait 3\nkey F2\nwait 2\n", {}, Hexagonal);
  EXPECT_TRUE(screenShows("You did it!"));
  const int solution = puzzle.gameState.moveCount;
  EXPECT_GT(solution, 0);
  EXPECT_EQ(moveHistory.undoCount, solution);

  // "You did it!" closed: no name is asked and no best result is kept.
  run("wait 3\nkey F2\nwait 2\nkey Enter\nwait 1\nkey Alt+M\ntype u\nwait 1\n", {}, Hexagonal);
  EXPECT_FALSE(screenShows("You're the best player."));
  EXPECT_FALSE(fs::exists(folder / "QUARNEX.HIS"));
  EXPECT_EQ(puzzle.gameState.moveCount, solution - 1);
}

TEST_F(Hints, AKeyStopsSolveAndDoesNothingElse) {
  run("wait 3\nkey F2\nkey x\nwait 1\n", {}, Square);
  EXPECT_EQ(puzzle.gameState.moveCount, 1);  // one step, then the key between steps
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_FALSE(screenShows("You did it!"));
}

// A saved game whose board holds a piece of a colour its target has one
// fewer of: no move can ever solve it.
TEST_F(Hints, AnUnsolvablePositionSaysSo) {
  run("wait 3\nkey Alt+Q\ntype a\ntype G1\nkey Enter\nwait 1\n", {}, Square);
  std::ifstream in(folder / "G1.XGM", std::ios::binary);
  SavedGame game;
  ASSERT_TRUE(storage::readGameFile(in, game));
  in.close();
  for (int c = 1; c <= LastCellColumn; ++c) {
    std::int16_t& cell = game.board[FirstCellRow + 2][c];
    if (core::isPiece(cell)) {
      cell = static_cast<std::int16_t>((cell + 1) % 7);
      break;
    }
  }
  std::ofstream(folder / "G1.XGM", std::ios::binary) << storage::gameFileText(game);
  run(std::string(PastTheTitle) + "key o\ntype G1\nkey Enter\nwait 1\nkey F1\n");
  EXPECT_TRUE(screenShows("No solution from here."));
  EXPECT_EQ(puzzle.gameState.moveCount, 0);
}

}  // namespace
