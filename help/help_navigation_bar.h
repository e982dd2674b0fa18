// The navigation bar under every help topic.
#pragma once

namespace help {

// Draws the navigation bar and waits for the player's choice; returns the
// page it leads to from topic t.
int chooseFromNavigationBar(int topic);

}  // namespace help
