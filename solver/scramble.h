// The shuffle of a new game as a function of its seed: the same board,
// amount and seed give the same moves on every machine, so a seeded game
// and the command-line solver scramble a board alike.
#pragma once

#include <vector>

#include "core/board.h"
#include "solver/move_adapter.h"

// The moves the game's shuffle makes on `solved` (its Board is the solved
// board) after randomSeed(seed): `amount` times a handle drawn from the
// shuffle's handle list, a two-way handle turned either way at random, a
// one-way handle against its own direction. The random generator is left
// as it was.
std::vector<PlayerMove> shuffleMoves(const Puzzle& solved, int amount, double seed);

// Built-in board n shuffled `amount` moves from seed `seed`.
Puzzle seededScramble(int n, int amount, double seed);
