// The built-in boards: 30 puzzles (1..30) and the blank square (-2) and
// hexagonal (-1) boards, kept as BoardTexts.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/board.h"

constexpr int BuiltInBoardCount = 30;
constexpr int BuiltInBoardTextCount = BuiltInBoardCount + 2;
constexpr int BoardTextLength = 165;

namespace core {

// The BoardText of board n (-2, -1 or 1..30); any other number raises
// "Subscript out of range".
std::string_view boardText(int n);

// Turns a BoardText into a whole grid: the text covers row 0 from column 15
// on and rows 1..9; the rest is void.
void decodeBoardText(std::string_view text, BoardGrid& grid);

// Writes all 198 elements of the TargetBoard from board n's text and
// nothing else: grid kind, handle list and counters are the caller's.
void loadBuiltInBoard(int n);

// Built-in board n (-2, -1 or 1..30) as a puzzle of its own, solved as a new
// game starts: the target decoded, its grid kind and handle list, the Board
// a copy of the target with every piece correct. The game's puzzle is not
// touched, so any number can be made side by side.
Puzzle builtInPuzzle(int n);

// Built-in board n (1..30) scrambled as a seeded game scrambles it
// (seededShuffle), its board number set: the same three numbers, the same
// position.
Puzzle seededPuzzle(int n, int moves, std::uint32_t seed);

// Built-in board n (1..30) chosen for play: the TargetBoard holds it, the
// grid kind is its own, and the handle list and piece count are its. The
// Board and the game's counters are left to startFromTarget.
void chooseBuiltInBoard(int n);

}  // namespace core
