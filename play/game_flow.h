// The course of a game: a new game from the target, the shuffle, the play
// loop, and the announcement of a solution.
#pragma once

// The NewGame state: a fresh shuffle of the TargetBoard, then `enterPlay`,
// the program's way into the Playing state.
void newGame(void (*enterPlay)());
void shuffleBoard();

// The Playing state's loop; leaves only by a StateChange or ProgramEnd.
void playLoop();

void checkSolved();
