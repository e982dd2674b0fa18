// The help viewer's index: eight topics to choose from.
#pragma once

namespace help {

// Draws the index and waits for the player: a topic 1..8 or HelpLeave.
int chooseFromIndex();

}  // namespace help
