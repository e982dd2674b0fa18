// Undo and redo as the player uses them: each move recorded as it is made,
// taken back and made again one at a time or all together.
#pragma once

#include "core/undo_lists.h"

void recordMove(int column, int row, int moveCode);
void undoMove();
void redoMove();
void undoAll();
void redoAll();
