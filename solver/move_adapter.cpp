// The core's moves and handle list work on the program's one puzzle and
// draw unless told not to. Each call here lends them a copy of the position
// for the time of the call, with drawing off, and puts the program's puzzle
// and flags back as they were, so the callers see plain functions of a
// value. Labelling every piece cell with its own code (negative codes are
// pieces too) turns one move into the permutation it makes.
#include "solver/move_adapter.h"

#include <utility>

#include "core/builtin_boards.h"
#include "core/display_flags.h"
#include "core/moves.h"

namespace {

// Holds the program's puzzle and drawing flag while a position is lent to
// the core, and gives them back when it goes.
class LentPuzzle {
 public:
  explicit LentPuzzle(const Puzzle& position) : saved_(puzzle), savedSuppressed_(drawSuppressed) {
    puzzle = position;
    drawSuppressed = true;
  }
  ~LentPuzzle() {
    puzzle = saved_;
    drawSuppressed = savedSuppressed_;
  }
  LentPuzzle(const LentPuzzle&) = delete;
  LentPuzzle& operator=(const LentPuzzle&) = delete;

 private:
  Puzzle saved_;
  bool savedSuppressed_;
};

std::vector<GridCell> piecesOf(const BoardGrid& board) {
  std::vector<GridCell> cells;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    for (int c = 1; c <= LastCellColumn; ++c) {
      if (isPiece(board[r][c])) cells.push_back({c, r});
    }
  }
  return cells;
}

std::vector<PlayerMove> playerMovesOf(const BoardGrid& board) {
  std::vector<PlayerMove> moves;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = rowExtent(board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      const int code = board[r][c];
      if (!isHandle(code) || code > LastHandleCode) continue;
      if (isTwoWayHandle(code)) {
        moves.push_back({c, r, forwardOf(code)});
        moves.push_back({c, r, backwardOf(code)});
      } else {
        moves.push_back({c, r, code});
      }
    }
  }
  return moves;
}

// Piece cell j labelled -1 - j; the label a cell holds after the move says
// where its piece came from.
std::vector<int> permutationOf(const PlayerMove& move, const std::vector<GridCell>& cells) {
  const int n = static_cast<int>(cells.size());
  for (int j = 0; j < n; ++j)
    Board[cells[j].row][cells[j].column] = static_cast<std::int16_t>(-1 - j);
  applyMove(move.column, move.row, move.moveCode);
  std::vector<int> destination(n);
  for (int k = 0; k < n; ++k) destination[-1 - Board[cells[k].row][cells[k].column]] = k;
  return destination;
}

bool isIdentity(const std::vector<int>& destination) {
  for (int j = 0; j < static_cast<int>(destination.size()); ++j) {
    if (destination[j] != j) return false;
  }
  return true;
}

}  // namespace

MoveTable deriveMoveTable(const Puzzle& position) {
  MoveTable table;
  table.pieceCells = piecesOf(position.Board);
  LentPuzzle lent(position);
  for (const PlayerMove& move : playerMovesOf(position.Board)) {
    std::vector<int> destination = permutationOf(move, table.pieceCells);
    if (isIdentity(destination)) continue;
    table.moves.push_back(move);
    table.destination.push_back(std::move(destination));
  }
  return table;
}

std::vector<GridCell> shuffleHandles(const Puzzle& position) {
  LentPuzzle lent(position);
  buildHandleList();
  std::vector<GridCell> handles;
  for (int k = 1; k <= gameState.handleCount; ++k)
    handles.push_back({handleList.column[k], handleList.row[k]});
  return handles;
}

Puzzle solvedBuiltInBoard(int n) {
  LentPuzzle lent(Puzzle{});
  chooseBuiltInBoard(n);
  startFromTarget();
  return puzzle;
}

Puzzle replayMoves(const Puzzle& position, const std::vector<PlayerMove>& moves) {
  LentPuzzle lent(position);
  for (const PlayerMove& move : moves) applyMove(move.column, move.row, move.moveCode);
  return puzzle;
}

bool boardMatchesTarget(const Puzzle& position) {
  for (const GridCell& cell : piecesOf(position.Board)) {
    if (position.Board[cell.row][cell.column] != position.TargetBoard[cell.row][cell.column])
      return false;
  }
  return true;
}
