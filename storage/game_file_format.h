// The text of game files (.XGM) and board files (.XBD): one signed value a
// line, grids row by row, and the checks that keep a file the program could
// not have written from reaching the game.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "core/board.h"
#include "core/undo_lists.h"

// Rows of the InfoColumn: a board file keeps its grid kind and piece count
// there, a game file's Board the whole game header.
enum InfoRow : int {
  GridKindRow = 1,
  PieceCountRow = 2,
  MoveCountRow = 3,
  UndoCountRow = 4,
  RedoCountRow = 5,
  BoardNumberRow = 6,
  CorrectCountRow = 7,
  MinutesRow = 8,
  SecondsRow = 9,
};

// A game as its file holds it. The Board's InfoColumn carries the header,
// the target is in the file only for a board that is not built in, and
// each list holds its entry 0 and its records 1..count.
// Larger than any game or board the program writes (the longest game, with
// its target and 500 recorded moves, takes about 18,000 bytes), with room
// for files spaced out by hand. A larger file is refused unread.
constexpr std::size_t GameFileLargest = 64 * 1024;

struct SavedGame {
  BoardGrid board{};
  BoardGrid target{};
  UndoRedoLists lists{};
};

namespace storage {

inline int infoValue(const BoardGrid& grid, InfoRow row) { return grid[row][InfoColumn]; }

std::string gameFileText(const SavedGame& game);
std::string boardFileText(const BoardGrid& grid);

// Fill `game` (whose lists start as the caller's: entries a file does not
// carry keep their values) or `grid`; false when the file ends early, holds
// something that is no 16-bit value, or holds a game or board the program
// cannot play or draw. Nothing after the values a file needs is read.
bool readGameFile(std::istream& in, SavedGame& game);
bool readBoardFile(std::istream& in, BoardGrid& grid);

}  // namespace storage
