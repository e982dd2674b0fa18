// Saving a game, opening a game or a board file, and the save question
// before a changed game is thrown away. A file is read and checked in a
// scratch copy and only then taken over, so a file that fails halfway
// leaves the game and board in play as they were.
#include "filing/game_files.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/game_clock.h"
#include "core/undo_lists.h"
#include "filing/file_prompts.h"
#include "filing/name_entry.h"
#include "storage/game_file_format.h"
#include "storage/preferences.h"
#include "ui/message_box.h"
#include "ui/save_question.h"

GameFileNames gameFileNames;

namespace filing {

namespace {

void setInfo(BoardGrid& board, InfoRow row, int value) {
  board[row][InfoColumn] = static_cast<std::int16_t>(value);
}

// The game's counters in `board`'s info column, with the elapsed time as
// the game clock shows it.
void writeGameHeader(BoardGrid& board) {
  const GameState& g = puzzle.gameState;
  const ClockFace elapsed = core::clockFace();
  setInfo(board, GridKindRow, puzzle.gridKind);
  setInfo(board, PieceCountRow, g.pieceCount);
  setInfo(board, MoveCountRow, g.moveCount);
  setInfo(board, UndoCountRow, moveHistory.undoCount);
  setInfo(board, RedoCountRow, moveHistory.redoCount);
  setInfo(board, BoardNumberRow, g.boardNumber);
  setInfo(board, CorrectCountRow, g.correctCount);
  setInfo(board, MinutesRow, elapsed.minutes);
  setInfo(board, SecondsRow, elapsed.seconds);
}

void copyGrid(const BoardGrid& from, BoardGrid& to) { to = from; }

SavedGame gameInPlay() {
  SavedGame game;
  copyGrid(puzzle.board, game.board);
  copyGrid(puzzle.targetBoard, game.target);
  game.lists = moveHistory;
  return game;
}

// The counters come from the header; a game saved solved is solved again,
// with the clock stopped at the saved time.
void takeOverGame(const SavedGame& game, const std::string& name) {
  const BoardGrid& board = game.board;
  GameState& g = puzzle.gameState;
  copyGrid(board, puzzle.board);
  puzzle.gridKind = static_cast<std::int16_t>(storage::infoValue(board, GridKindRow));
  g.pieceCount = storage::infoValue(board, PieceCountRow);
  g.moveCount = storage::infoValue(board, MoveCountRow);
  g.boardNumber = storage::infoValue(board, BoardNumberRow);
  g.correctCount = storage::infoValue(board, CorrectCountRow);
  if (g.boardNumber != 0) {
    core::loadBuiltInBoard(g.boardNumber);
  } else {
    copyGrid(game.target, puzzle.targetBoard);
  }
  moveHistory = game.lists;
  const bool solved = g.pieceCount == g.correctCount;
  g.solvedOnce = g.solvedNow = solved;
  g.bestMoveCount = solved ? g.moveCount : NoBestYet;
  g.helped = false;    // the file cannot say
  g.shuffleMoves = 0;  // nor how the game was scrambled: no link can make it again
  gameFileNames.currentFileName = name;
  core::restoreClock(storage::infoValue(board, MinutesRow), storage::infoValue(board, SecondsRow));
  core::buildHandleList(puzzle);
}

void takeOverBoard(const BoardGrid& grid, const std::string& name) {
  copyGrid(grid, puzzle.targetBoard);
  puzzle.gridKind = static_cast<std::int16_t>(storage::infoValue(grid, GridKindRow));
  puzzle.gameState.pieceCount = storage::infoValue(grid, PieceCountRow);
  gameFileNames.currentFileName = name;
  puzzle.gameState.boardNumber = 0;
  puzzle.gameState.modified = false;
  core::buildHandleList(puzzle);
}

// A file that is no plain file, too large or unreadable reads like a
// missing one.
bool readGameNamed(const std::string& name, SavedGame& game) {
  std::string bytes;
  if (!storage::readNamedFile(name, bytes)) return false;
  std::istringstream in(bytes);
  return storage::readGameFile(in, game);
}

bool readBoardNamed(const std::string& name, BoardGrid& grid) {
  std::string bytes;
  if (!storage::readNamedFile(name, bytes)) return false;
  std::istringstream in(bytes);
  return storage::readBoardFile(in, grid);
}

}  // namespace

bool saveGame(const std::string& name) {
  const std::optional<std::string> shortName = takeSaveName("Save game as:", ".XGM", name);
  if (!shortName) return false;
  writeGameHeader(puzzle.board);
  return writeSavedFile(*shortName, storage::gameFileText(gameInPlay()));
}

// The header goes into the copy only: the game goes on untouched.
bool writeGameQuietly(const std::string& name) {
  SavedGame game = gameInPlay();
  writeGameHeader(game.board);
  return storage::writeNamedFile(name, storage::gameFileText(game));
}

bool openGame() {
  const std::string typed = askOpenName("XGM", "Open game:");
  if (typed.empty()) return false;
  const std::string name = storage::normalizeFileName(typed, ".XGM");
  SavedGame game;
  game.lists = moveHistory;
  if (!readGameNamed(name, game)) {
    ui::showMessage("Can't load file.");
    return false;
  }
  takeOverGame(game, name);
  return true;
}

bool openBoard() {
  const std::string typed = askOpenName("XBD", "Open board:");
  if (typed.empty()) return false;
  const std::string name = storage::normalizeFileName(typed, ".XBD");
  BoardGrid grid;
  if (!readBoardNamed(name, grid)) {
    ui::showMessage("Can't load file.");
    return false;
  }
  takeOverBoard(grid, name);
  return true;
}

int askSaveGame() { return askSaveBefore(saveGame); }

bool askFirst() {
  if (!preferencesState.preferences.askSaveChange || !puzzle.gameState.modified) return true;
  return askSaveGame() != AnswerCancel;
}

void resetGameFiles() {
  gameFileNames = GameFileNames{};
  resetNameEntry();
}

}  // namespace filing
