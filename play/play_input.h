// Play-mode input: keys (the menu keys, then the keyboard cursor), pointer
// presses acting on release, and the one click handling both end in.
#pragma once

#include "play/screen_loop.h"

// The play screen's part in the shared loop (screen_loop.h): its drawing,
// menu keys, cursor steps, clicks, and the solved check and clock of a
// waiting pass.
extern const ScreenInput PlayScreenInput;

namespace play {

// A click at (x, y): a move when it lands on a handle inside its row's extent.
void resolveClick(int x, int y);

}  // namespace play
