// Undo and redo as the player uses them: each move recorded as it is made,
// taken back and made again one at a time or all together.
#pragma once

#include "core/undo_lists.h"

// Undo All and Redo All (and Solve, which plays like them) show each step
// for about this long, so the player sees them and a press between two
// steps can stop them.
inline constexpr double RepeatStepPause = 0.02;

namespace play {

void recordMove(int column, int row, int moveCode);
void undoMove();
void redoMove();
void undoAll();
void redoAll();

}  // namespace play
