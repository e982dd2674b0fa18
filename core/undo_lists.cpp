// The one pair of undo and redo lists of the game being played.
#include "core/undo_lists.h"

UndoRedoLists moveHistory;

namespace core {

void resetMoveHistory() { moveHistory = UndoRedoLists{}; }

}  // namespace core
