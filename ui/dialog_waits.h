// The waits every dialog loop is made of.
#pragma once

#include <string>

namespace ui {

// Reads and drops keys until none is waiting and waits until no pointer
// button is down, so one key or click never acts twice.
void waitNoInput();
// Waits, showing the pointer on each pass, for a key (returned) or a button
// press (empty result, the button still down).
std::string waitKeyOrButton();
void waitButtonRelease();

}  // namespace ui
