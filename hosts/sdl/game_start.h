// The game's start before the program runs: the player's folder becomes the
// current folder, the installed data folders are found beside the
// executable, and the window takes the command line's settings.
#pragma once

#include "hosts/sdl/command_line.h"

namespace sdl {

// False after telling the player (terminal and message window) why the game
// cannot start.
bool prepareGame(const CommandLine& line);

}  // namespace sdl
