// Board files (.XBD) as the editor saves them, and the editor's question
// before a changed board is thrown away. The file carries the board's rows
// trimmed to their cells; the editor goes on over the whole outline.
#include "storage/board_files.h"

#include "core/board.h"
#include "storage/file_names.h"
#include "storage/file_prompts.h"
#include "storage/game_file_format.h"
#include "storage/preferences.h"
#include "ui/save_question.h"

namespace {

// Each row's extent narrowed to its cells that are not void; returns the
// number of pieces, which all lie inside the narrowed extents.
int trimRowExtents() {
  int pieces = 0;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    trimRowExtent(Board, r);
    const RowExtent extent = rowExtent(Board, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      if (isPiece(Board[r][c])) ++pieces;
    }
  }
  return pieces;
}

void writeBoardInfo() {
  for (int r = 0; r <= LastCellRow; ++r) Board[r][InfoColumn] = 0;
  Board[GridKindRow][InfoColumn] = gridKind;
  gameState.pieceCount = trimRowExtents();
  Board[PieceCountRow][InfoColumn] = static_cast<std::int16_t>(gameState.pieceCount);
}

}  // namespace

void saveBoard() {
  if (!takeSaveName("Save board as:", ".XBD")) return;
  writeBoardInfo();
  writeSavedFile(boardFileText(Board));
  setFullRowExtents(Board, gridKind);  // also after a failed write
}

bool writeBoardQuietly(const std::string& name) {
  writeBoardInfo();
  const bool written = writeNamedFile(name, boardFileText(Board));
  setFullRowExtents(Board, gridKind);
  return written;
}

bool confirmDiscardBoard() {
  if (preferences.askSaveChange == 0 || !gameState.modified) return true;
  return askSaveBefore(saveBoard) != AnswerCancel;
}
