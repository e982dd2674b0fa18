// The edited board as the target of a game.
#pragma once

namespace editor {

// The edited board becomes the TargetBoard of a game: cells inside the
// outline copied, each row's extent trimmed to its first and last cell that
// is not void, the handle list and the counts built on the way.
void buildTargetFromBoard();

}  // namespace editor
