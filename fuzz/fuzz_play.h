// What the game does with a game or board it accepted, for the game and
// board targets: draw the play screen, click every handle in every part of
// its tile, then undo and redo all of it.
#pragma once

#include "core/board.h"

// The Board and TargetBoard as taken over, the play menu set loaded.
void playAcceptedGame();
