// The core's moves and handle list are functions of a Puzzle value; this
// file is the one place the solver calls them. Labelling every piece cell
// with its own code (negative codes are pieces too) turns one move into the
// permutation it makes.
#include "solver/move_adapter.h"

#include <utility>

#include "core/builtin_boards.h"
#include "core/moves.h"

namespace solver {

namespace {

std::vector<GridCell> piecesOf(const BoardGrid& board) {
  std::vector<GridCell> cells;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    for (int c = 1; c <= LastCellColumn; ++c) {
      if (core::isPiece(board[r][c])) cells.push_back({c, r});
    }
  }
  return cells;
}

std::vector<PlayerMove> playerMovesOf(const BoardGrid& board) {
  std::vector<PlayerMove> moves;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      const int code = board[r][c];
      if (!core::isHandle(code) || code > LastHandleCode) continue;
      if (core::isTwoWayHandle(code)) {
        moves.push_back({c, r, core::forwardOf(code)});
        moves.push_back({c, r, core::backwardOf(code)});
      } else {
        moves.push_back({c, r, code});
      }
    }
  }
  return moves;
}

// Piece cell j labelled -1 - j; the label a cell holds after the move says
// where its piece came from.
std::vector<int> permutationOf(Puzzle labelled, const PlayerMove& move,
                               const std::vector<GridCell>& cells) {
  const int n = static_cast<int>(cells.size());
  BoardGrid& board = labelled.board;
  for (int j = 0; j < n; ++j)
    board[cells[j].row][cells[j].column] = static_cast<std::int16_t>(-1 - j);
  core::applyMove(labelled, move.column, move.row, move.moveCode);
  std::vector<int> destination(n);
  for (int k = 0; k < n; ++k) destination[-1 - board[cells[k].row][cells[k].column]] = k;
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
  table.pieceCells = piecesOf(position.board);
  for (const PlayerMove& move : playerMovesOf(position.board)) {
    std::vector<int> destination = permutationOf(position, move, table.pieceCells);
    if (isIdentity(destination)) continue;
    table.moves.push_back(move);
    table.destination.push_back(std::move(destination));
  }
  return table;
}

Puzzle replayMoves(const Puzzle& position, const std::vector<PlayerMove>& moves) {
  Puzzle played = position;
  for (const PlayerMove& move : moves)
    core::applyMove(played, move.column, move.row, move.moveCode);
  return played;
}

bool boardMatchesTarget(const Puzzle& position) {
  for (const GridCell& cell : piecesOf(position.board)) {
    if (position.board[cell.row][cell.column] != position.targetBoard[cell.row][cell.column])
      return false;
  }
  return true;
}

}  // namespace solver
