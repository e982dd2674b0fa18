// Game and board file text. The reader checks what the game relies on
// later: cell codes that have a picture, row extents inside the outline, a
// game's Board void outside the outline, list counts that fit the lists, a board number that
// names a board, so that a damaged or hand-made file is refused instead of
// misleading the game.
#include "storage/game_file_format.h"

#include <cstdint>

#include "core/builtin_boards.h"
#include "storage/text_values.h"

namespace storage {

namespace {

constexpr int HighestCellCode = 29;
constexpr int LastGridColumn = 14;  // columns 0..14 hold cells or their void border

void appendValue(std::string& text, int value) {
  text += textValue(value);
  text += "\r\n";
}

void appendGrid(std::string& text, const BoardGrid& grid) {
  for (const auto& row : grid) {
    for (std::int16_t value : row) appendValue(text, value);
  }
}

void appendRecords(std::string& text, const std::array<MoveRecord, UndoCapacity + 1>& list,
                   int count) {
  if (count <= 0) return;
  for (int k = 0; k <= count; ++k) {
    appendValue(text, list[k].column);
    appendValue(text, list[k].row);
    appendValue(text, list[k].moveCode);
  }
}

bool readGrid(std::istream& in, BoardGrid& grid) {
  for (auto& row : grid) {
    for (std::int16_t& value : row) {
      if (!readTextValue(in, value)) return false;
    }
  }
  return true;
}

bool readRecords(std::istream& in, std::array<MoveRecord, UndoCapacity + 1>& list, int count) {
  if (count <= 0) return true;
  for (int k = 0; k <= count; ++k) {
    MoveRecord& record = list[k];
    if (!readTextValue(in, record.column) || !readTextValue(in, record.row) ||
        !readTextValue(in, record.moveCode)) {
      return false;
    }
  }
  return true;
}

bool isKnownGridKind(int kind) { return kind == 0 || kind == 1; }

// Every moving piece and every drawn cell is one of these positions: the
// cells, and the void border the moves look at.
bool cellCodesDrawable(const BoardGrid& grid) {
  for (const auto& row : grid) {
    for (int c = 0; c <= LastGridColumn; ++c) {
      if (row[c] < 0 || row[c] > HighestCellCode) return false;
    }
  }
  return true;
}

// An empty row (first above last) or columns inside the grid's outline,
// which every board the editor makes keeps to. Outside it a hexagonal cell
// of the lower rows would lie left of the screen and could not be drawn.
bool extentsInsideOutline(const BoardGrid& grid, int kind) {
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const int first = grid[r][ExtentFirstColumn];
    const int last = grid[r][ExtentLastColumn];
    const RowExtent outline = core::fullRowExtent(kind, r);
    if (first <= last && (first < outline.first || last > outline.last)) return false;
  }
  return true;
}

bool insideOutline(int kind, int c, int r) {
  if (r < FirstCellRow || r > LastCellRow) return false;
  const RowExtent outline = core::fullRowExtent(kind, r);
  return c >= outline.first && c <= outline.last;
}

// The column and diagonal slides take every piece on their line, inside
// the row extents or not: a piece of the Board outside the grid's outline
// would be moved to a place off the screen, and drawing it there ends the
// program. Every game starts void outside its rows. (A target may hold
// cells there, as some built-in boards do; a game copies only its rows.)
bool voidOutsideOutline(const BoardGrid& grid, int kind) {
  for (int r = 0; r < BoardRows; ++r) {
    for (int c = 0; c <= LastGridColumn; ++c) {
      if (!insideOutline(kind, c, r) && !core::isVoid(grid[r][c])) return false;
    }
  }
  return true;
}

// A grid drawn and played as grid kind `kind`.
bool playableGrid(const BoardGrid& grid, int kind) {
  return isKnownGridKind(kind) && cellCodesDrawable(grid) && extentsInsideOutline(grid, kind);
}

// The lists hold 500 records between them, and every recorded move that
// can still be undone was counted as a move.
bool countsFit(const BoardGrid& board) {
  const int moves = infoValue(board, MoveCountRow);
  const int undos = infoValue(board, UndoCountRow);
  const int redos = infoValue(board, RedoCountRow);
  return undos >= 0 && redos >= 0 && undos + redos <= UndoCapacity && moves >= undos;
}

bool boardNumberKnown(const BoardGrid& board) {
  const int number = infoValue(board, BoardNumberRow);
  return number >= 0 && number <= BuiltInBoardCount;
}

}  // namespace

std::string gameFileText(const SavedGame& game) {
  std::string text;
  appendGrid(text, game.board);
  if (infoValue(game.board, BoardNumberRow) == 0) appendGrid(text, game.target);
  appendRecords(text, game.lists.undoList, game.lists.undoCount);
  appendRecords(text, game.lists.redoList, game.lists.redoCount);
  return text;
}

std::string boardFileText(const BoardGrid& grid) {
  std::string text;
  appendGrid(text, grid);
  return text;
}

bool readGameFile(std::istream& in, SavedGame& game) {
  if (!readGrid(in, game.board)) return false;
  const BoardGrid& board = game.board;
  const int kind = infoValue(board, GridKindRow);
  // Checked before the lists are read, so they are never filled past 500.
  if (!countsFit(board) || !boardNumberKnown(board) || !playableGrid(board, kind) ||
      !voidOutsideOutline(board, kind)) {
    return false;
  }
  // The target is drawn in the grid of the game.
  if (infoValue(board, BoardNumberRow) == 0 &&
      !(readGrid(in, game.target) && playableGrid(game.target, kind))) {
    return false;
  }
  game.lists.undoCount = infoValue(board, UndoCountRow);
  game.lists.redoCount = infoValue(board, RedoCountRow);
  return readRecords(in, game.lists.undoList, game.lists.undoCount) &&
         readRecords(in, game.lists.redoList, game.lists.redoCount);
}

bool readBoardFile(std::istream& in, BoardGrid& grid) {
  return readGrid(in, grid) && playableGrid(grid, infoValue(grid, GridKindRow));
}

}  // namespace storage
