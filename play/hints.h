// Help when the player is stuck: Hint (F1) shows the next move of a
// solution from the position on the board, Solve (F2) plays the rest of it.
// A game helped either way still says "You did it!" but enters no best
// result.
#pragma once

#include <vector>

#include "core/board.h"
#include "solver/move_adapter.h"

// The solution last found and the board it starts from, kept so that the
// next hint after a hinted move needs no new search.
struct HintState {
  BoardGrid start{}, target{};
  std::vector<PlayerMove> moves;
  bool operator==(const HintState&) const = default;
};

extern HintState hintState;

namespace play {

// Blinks the handle of the next move, and in keyboard mode puts the cursor
// on the side of it that turns it the right way. Changes no counter.
void showHint();

// Plays the rest of the solution as Redo All plays, each move recorded like
// a click (so Undo takes it back); a key or a click stops it.
void solveRest();

void resetHints();

}  // namespace play
