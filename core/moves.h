// Moves: a handle rotates the pieces around it or slides the pieces of its
// line by one place, cyclically; voids and handles keep their places.
#pragma once

#include "core/display_flags.h"  // drawSuppressed, cellRedrawObserver

// A handle code whose direction is settled: 10, 11, 13, 14, ... 28, 29.
using MoveCode = int;

// Moves the pieces for the handle at (column, row), keeps correctCount
// exact and redraws every cell it writes unless drawSuppressed. Codes that
// are not a MoveCode (two-way or non-handle codes), and positions where no
// cell can be (a saved game's lists may hold any), change nothing.
void applyMove(int column, int row, MoveCode moveCode);

// The MoveCode for a click at (dx, dy) inside the handle's 32x32 tile,
// measured from its top-left pixel. One-way codes come back unchanged.
MoveCode resolveDirection(int code, int dx, int dy);

// The same handle turned the other way.
MoveCode inverseMove(MoveCode moveCode);
