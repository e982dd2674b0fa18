// Moves on the Board: rotations around a handle and slides along its row,
// column or diagonal, each shifting the pieces it meets by one place.
#include "core/moves.h"

#include <cmath>
#include <utility>

#include "core/board.h"

namespace core {

namespace {

// The piece cells a move shifts, in the order the pieces travel: each piece
// goes to the next cell, the last one wraps round to the first.
struct PieceWalk {
  int column[LastCellColumn + 1];
  int row[LastCellColumn + 1];
  int count = 0;

  void addIfPiece(const BoardGrid& board, int c, int r) {
    if (!isPiece(board[r][c])) return;
    column[count] = c;
    row[count] = r;
    ++count;
  }
};

// Writing the carry into a cell takes that cell's piece as the new carry.
// correctCount follows the cell out of and back into agreement with the
// target, so a cell written with its own value leaves it unchanged.
void exchangeWithCarry(Puzzle& p, int c, int r, std::int16_t& carry, core::MovedCells& written) {
  std::int16_t& cell = p.board[r][c];
  const std::int16_t target = p.targetBoard[r][c];
  int& correct = p.gameState.correctCount;
  if (cell == target) --correct;
  std::swap(cell, carry);
  written.cell[written.count++] = {c, r};
  if (cell == target) ++correct;
}

core::MovedCells shiftAlong(Puzzle& p, const PieceWalk& walk) {
  core::MovedCells written;
  if (walk.count == 0) return written;
  std::int16_t carry = p.board[walk.row[walk.count - 1]][walk.column[walk.count - 1]];
  for (int k = 0; k < walk.count; ++k)
    exchangeWithCarry(p, walk.column[k], walk.row[k], carry, written);
  return written;
}

struct Step {
  int dc;
  int dr;
};

// Neighbours clockwise from the upper left. In the hexagonal layout each row
// sits half a cell left of the one above, so (c, r-1) is up-right and
// (c, r+1) down-left, and (c+1, r-1), (c-1, r+1) are no neighbours at all.
constexpr Step SquareRing[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                               {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
constexpr Step HexagonalRing[] = {{-1, -1}, {0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}};

template <int N>
PieceWalk ringPieces(const BoardGrid& board, int c, int r, const Step (&ring)[N], bool clockwise) {
  PieceWalk walk;
  for (int i = 0; i < N; ++i) {
    const Step step = ring[clockwise ? i : N - 1 - i];
    walk.addIfPiece(board, c + step.dc, r + step.dr);
  }
  return walk;
}

core::MovedCells rotate(Puzzle& p, int c, int r, MoveCode moveCode) {
  const bool clockwise = moveCode == forwardOf(RotationHandle);
  return shiftAlong(p, core::isHexagonal(p) ? ringPieces(p.board, c, r, HexagonalRing, clockwise)
                                            : ringPieces(p.board, c, r, SquareRing, clockwise));
}

// The line of a slide: cell k is at column a*k + b, row p*k + q, for k
// from kFirst to kLast.
struct SlideLine {
  int a, b, p, q;
  int kFirst, kLast;
};

int atLeast(int floor, int value) { return value < floor ? floor : value; }
int atMost(int ceiling, int value) { return value > ceiling ? ceiling : value; }

// Only the row slide needs the extents: the other lines run over all rows
// and rely on the Board holding void outside them.
SlideLine slideLine(const BoardGrid& board, int c, int r, int folded) {
  switch (familyOf(folded)) {
    case RowSlide: {
      const RowExtent extent = rowExtent(board, r);
      return {1, 0, 0, r, extent.first, extent.last};
    }
    case ColumnSlide: return {0, c, 1, 0, 1, 9};
    case DiagonalSlide: return {1, c - r, 1, 0, atLeast(1, r - c + 1), atMost(9, r - c + 13)};
    default: return {-1, r + c, 1, 0, atLeast(1, r + c - 9), atMost(9, r + c - 1)};
  }
}

core::MovedCells slide(Puzzle& p, int c, int r, MoveCode moveCode) {
  // The hexagonal axes have their own codes only for their pictures and
  // click zones; they move like the column and diagonal slides.
  int folded = moveCode;
  if (folded >= HexDownLeftSlide) folded -= HexDownLeftSlide - ColumnSlide;
  if (folded >= HexDownRightSlide) folded -= HexDownRightSlide - DiagonalSlide;
  const SlideLine line = slideLine(p.board, c, r, folded);
  PieceWalk walk;
  if (isForwardHandle(folded)) {
    for (int k = line.kFirst; k <= line.kLast; ++k)
      walk.addIfPiece(p.board, line.a * k + line.b, line.p * k + line.q);
  } else {
    for (int k = line.kLast; k >= line.kFirst; --k)
      walk.addIfPiece(p.board, line.a * k + line.b, line.p * k + line.q);
  }
  return shiftAlong(p, walk);
}

bool isMoveCode(int code) {
  return isHandle(code) && code <= LastHandleCode && !isTwoWayHandle(code);
}

// 0..n-1, each as likely.
int randomBelow(RandomGenerator& random, int n) {
  return static_cast<int>(std::floor(static_cast<double>(platform::randomUnit(random)) * n));
}

}  // namespace

MoveCode resolveDirection(int code, int dx, int dy) {
  bool forward;
  switch (code) {
    case RotationHandle:
    case RowSlide: forward = dx > 15; break;
    case ColumnSlide: forward = dy > 15; break;
    case DiagonalSlide: forward = dx + dy > 31; break;
    case AntiDiagonalSlide: forward = dx < dy; break;
    case HexDownRightSlide: forward = 2 * dy + dx > 48; break;
    case HexDownLeftSlide: forward = 2 * dy - dx > 16; break;
    default: return code;
  }
  return forward ? forwardOf(code) : backwardOf(code);
}

// A family's forward and backward codes stand side by side.
MoveCode inverseMove(MoveCode moveCode) { return moveCode % 3 == 1 ? moveCode + 1 : moveCode - 1; }

MovedCells applyMove(Puzzle& puzzle, int column, int row, MoveCode moveCode) {
  if (!isMoveCode(moveCode) || !isCellPosition(column, row)) return {};
  if (isRotationHandle(moveCode)) return rotate(puzzle, column, row, moveCode);
  return slide(puzzle, column, row, moveCode);
}

MoveList legalMoves(const Puzzle& puzzle) {
  MoveList moves;
  for (int k = 1; k <= puzzle.gameState.handleCount; ++k) {
    const int c = puzzle.handleList.column[k], r = puzzle.handleList.row[k];
    const int code = puzzle.board[r][c];
    if (code > LastHandleCode) continue;  // a board file's stray code turns nothing
    if (isTwoWayHandle(code)) {
      moves.move[moves.count++] = {c, r, forwardOf(code)};
      moves.move[moves.count++] = {c, r, backwardOf(code)};
    } else if (isMoveCode(code)) {
      moves.move[moves.count++] = {c, r, code};
    }
  }
  return moves;
}

Move shuffleMove(const Puzzle& puzzle, RandomGenerator& random) {
  const int h = randomBelow(random, puzzle.gameState.handleCount) + 1;
  const int c = puzzle.handleList.column[h], r = puzzle.handleList.row[h];
  const int code = puzzle.board[r][c];
  if (isTwoWayHandle(code)) return {c, r, forwardOf(code) + randomBelow(random, 2)};
  return {c, r, inverseMove(code)};
}

void shuffle(Puzzle& puzzle, int moves, RandomGenerator& random) {
  if (puzzle.gameState.handleCount == 0) return;
  for (int i = 0; i < moves; ++i) {
    const Move move = shuffleMove(puzzle, random);
    applyMove(puzzle, move.column, move.row, move.code);
  }
}

void seededShuffle(Puzzle& puzzle, int moves, std::uint32_t seed) {
  RandomGenerator random;
  platform::randomSeed(random, platform::timerFromTicks(seed));
  shuffle(puzzle, moves, random);
}

}  // namespace core
