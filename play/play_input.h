// Play-mode input: keys (the menu keys, then the keyboard cursor), pointer
// presses acting on release, and the one click handling both end in.
#pragma once

#include <string>

// A key read by the play loop, after it has removed the keyboard cursor.
void handlePlayKey(const std::string& key);

// A button seen down by the play loop, after it has hidden the pointer.
void handlePlayPress();

// A click at (x, y): a move when it lands on a handle inside its row's extent.
void resolveClick(int x, int y);
