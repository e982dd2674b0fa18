// Board files (.XBD) as the editor saves them, and the editor's question
// before a changed board is thrown away. The file carries the board's rows
// trimmed to their cells; the editor goes on over the whole outline.
#include "filing/board_files.h"

#include <algorithm>
#include <optional>

#include "core/board.h"
#include "filing/file_prompts.h"
#include "storage/file_names.h"
#include "storage/game_file_format.h"
#include "storage/preferences.h"
#include "ui/save_question.h"

namespace filing {

namespace {

// Each row's extent narrowed to its cells that are not void; returns the
// number of pieces, which all lie inside the narrowed extents.
int trimRowExtents(BoardGrid& board) {
  int pieces = 0;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    core::trimRowExtent(board, r);
    const RowExtent extent = core::rowExtent(board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      if (core::isPiece(board[r][c])) ++pieces;
    }
  }
  return pieces;
}

// The board as its file holds it; returns the number of pieces.
int writeBoardInfo(BoardGrid& board) {
  for (int r = 0; r <= LastCellRow; ++r) board[r][InfoColumn] = 0;
  board[GridKindRow][InfoColumn] = puzzle.gridKind;
  const int pieces = trimRowExtents(board);
  board[PieceCountRow][InfoColumn] = static_cast<std::int16_t>(pieces);
  return pieces;
}

}  // namespace

bool saveBoard(const std::string& name) {
  const std::optional<std::string> shortName = takeSaveName("Save board as:", ".XBD", name);
  if (!shortName) return false;
  puzzle.gameState.pieceCount = writeBoardInfo(puzzle.board);
  const bool written = writeSavedFile(*shortName, storage::boardFileText(puzzle.board));
  core::setFullRowExtents(puzzle.board, puzzle.gridKind);  // also after a failed write
  return written;
}

// The file is made from a copy: the board being edited stays untouched.
bool writeBoardQuietly(const std::string& name) {
  BoardGrid board = puzzle.board;
  writeBoardInfo(board);
  return storage::writeNamedFile(name, storage::boardFileText(board));
}

bool confirmDiscardBoard() {
  if (!preferencesState.preferences.askSaveChange || !puzzle.gameState.modified) return true;
  return askSaveBefore(saveBoard) != AnswerCancel;
}

}  // namespace filing
