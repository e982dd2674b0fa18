// Shared set-up for the board and move tests: a clean program state and a
// built-in board ready to play, as the game flow would leave it.
#pragma once

#include <gtest/gtest.h>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "shell/program.h"
#include "tests/shipped_picture.h"

inline void startBuiltInBoard(int n) {
  core::chooseBuiltInBoard(n);
  core::startFromTarget(puzzle);
}

// Piece cells whose Board code equals the target's, counted afresh.
inline int recountCorrect(const Puzzle& p = puzzle) {
  int correct = 0;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(p.targetBoard, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      if (core::isPiece(p.board[r][c]) && p.board[r][c] == p.targetBoard[r][c]) ++correct;
    }
  }
  return correct;
}

class CoreBoardTest : public ::testing::Test {
 protected:
  // Moves draw the cells they change, so the tiles must be there.
  void SetUp() override {
    shell::resetProgramState();
    loadShippedPicture();
  }
  void TearDown() override { shell::resetProgramState(); }
};
