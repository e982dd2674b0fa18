// Small positions for the solver's tests, drawn as text: one character a
// cell, '.' void, '0'..'7' a piece of that colour, a letter a handle
// ('R' two-way rotation, 'C' clockwise only, 'W' counter-clockwise only,
// 'S' two-way row slide). Row 1 is the first line, column 1 the first
// character.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/board.h"
#include "shell/program.h"
#include "solver/move_adapter.h"

inline std::int16_t cellCodeOf(char ch) {
  switch (ch) {
    case '.': return VoidCode;
    case 'R': return RotationHandle;
    case 'C': return core::forwardOf(RotationHandle);
    case 'W': return core::backwardOf(RotationHandle);
    case 'S': return RowSlide;
    default: return static_cast<std::int16_t>(ch - '0');
  }
}

// A solved square position: the Board equals the target.
inline Puzzle solvedPosition(const std::vector<std::string>& rows) {
  Puzzle p;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const int row = r + 1;
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      p.targetBoard[row][c + 1] = cellCodeOf(rows[r][c]);
    p.targetBoard[row][ExtentFirstColumn] = 1;
    p.targetBoard[row][ExtentLastColumn] = static_cast<std::int16_t>(rows[r].size());
  }
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c) p.board[r][c] = p.targetBoard[r][c];
  return p;
}

// The same move `times` times over.
inline std::vector<PlayerMove> repeated(PlayerMove move, int times) {
  return std::vector<PlayerMove>(times, move);
}

// Every position within `deepest` moves of `solved`, with its distance,
// counted breadth first by the core's own moves.
inline std::map<BoardGrid, int> distancesWithin(const Puzzle& solved, int deepest) {
  const std::vector<PlayerMove> moves = solver::deriveMoveTable(solved).moves;
  std::map<BoardGrid, int> distance{{solved.board, 0}};
  std::vector<Puzzle> level{solved};
  for (int d = 1; d <= deepest; ++d) {
    std::vector<Puzzle> next;
    for (const Puzzle& p : level) {
      for (const PlayerMove& m : moves) {
        const Puzzle q = solver::replayMoves(p, {m});
        if (distance.emplace(q.board, d).second) next.push_back(q);
      }
    }
    level = std::move(next);
  }
  return distance;
}

// Two rings of eight that share a column of three cells: the moves do
// not commute, so positions have many ways to them.
inline const std::vector<std::string> TwoRings = {
    "01234",
    "5R6R7",
    "01234",
};

class SolverTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::resetProgramState(); }
};
