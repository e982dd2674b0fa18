// The about box: the program's name and version, credits and an OK button,
// drawn over the current screen and closed by any key or click. The caller's
// loop then redraws its whole screen.
#pragma once

namespace play {

// Leaves the box on the screen and clears screenValid.
void showAboutBox();

}  // namespace play
