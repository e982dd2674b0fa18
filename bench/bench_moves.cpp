// How long one move takes, per family of handles, on its own and with the
// redraw of the cells it changes, and an 80-move shuffle of a large board
// without drawing (the "A Lot" shuffle).
#include <benchmark/benchmark.h>

#include <fstream>

#include <random>
#include <vector>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/builtin_boards.h"
#include "core/moves.h"
#include "platform/picture.h"

namespace {

void startBoard(int n) {
  core::resetBoardState();
  core::chooseBuiltInBoard(n);
  core::startFromTarget(puzzle);
}

struct Handle {
  int column = 0;
  int row = 0;
};

// The first handle of a built-in board whose code lies in [low, low + 2].
Handle findHandle(int low) {
  for (int n = 1; n <= BuiltInBoardCount; ++n) {
    startBoard(n);
    for (int h = 1; h <= puzzle.gameState.handleCount; ++h) {
      const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
      if (puzzle.board[r][c] >= low && puzzle.board[r][c] <= low + 2) return {c, r};
    }
  }
  return {};
}

// Drawing a cell puts its tile from the shipped pictures.
void loadShippedPicture() {
  std::ifstream in(QUARNEX_SOURCE_DIR "/data/QUARNEX.PIC");
  SpriteSheet = platform::parsePicture(in);
}

// The handle keeps being turned the same way: every move is a full one.
void benchFamily(benchmark::State& state, int familyCode, bool drawn) {
  const Handle handle = findHandle(familyCode);
  if (handle.column == 0) {
    state.SkipWithError("no board has this handle family");
    return;
  }
  if (drawn) loadShippedPicture();
  const MoveCode move = familyCode + 1;
  for (auto _ : state) {
    const core::MovedCells written = core::applyMove(puzzle, handle.column, handle.row, move);
    if (drawn) core::drawCells(written);
    benchmark::DoNotOptimize(puzzle.board[handle.row][handle.column]);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ShuffleOf80Moves(benchmark::State& state) {
  startBoard(20);  // hexagonal, 49 pieces, 22 handles
  std::mt19937 random(42);
  std::vector<core::Move> moves;
  for (int i = 0; i < 80; ++i) {
    const int h = static_cast<int>(random() % puzzle.gameState.handleCount) + 1;
    const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
    const int code = puzzle.board[r][c];
    const MoveCode move =
        code % 3 == 0 ? code + 1 + static_cast<int>(random() % 2) : core::inverseMove(code);
    moves.push_back({c, r, move});
  }
  for (auto _ : state) {
    for (const core::Move& m : moves) core::applyMove(puzzle, m.column, m.row, m.code);
    benchmark::DoNotOptimize(puzzle.gameState.correctCount);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(moves.size()));
}

}  // namespace

BENCHMARK_CAPTURE(benchFamily, Rotation, 9, false);
BENCHMARK_CAPTURE(benchFamily, RowSlide, 12, false);
BENCHMARK_CAPTURE(benchFamily, ColumnSlide, 15, false);
BENCHMARK_CAPTURE(benchFamily, DiagonalSlide, 18, false);
BENCHMARK_CAPTURE(benchFamily, AntiDiagonalSlide, 21, false);
BENCHMARK_CAPTURE(benchFamily, HexDownRightSlide, 24, false);
BENCHMARK_CAPTURE(benchFamily, HexDownLeftSlide, 27, false);
BENCHMARK_CAPTURE(benchFamily, RotationDrawn, 9, true);
BENCHMARK_CAPTURE(benchFamily, RowSlideDrawn, 12, true);
BENCHMARK(BM_ShuffleOf80Moves);
