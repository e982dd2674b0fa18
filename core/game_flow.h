// The course of a game: a new game from the target, the shuffle, the play
// loop with its counters and clock, and the announcement of a solution.
#pragma once

// The NewGame state: a fresh shuffle of the TargetBoard, then play.
void newGame();
void shuffleBoard();

// The Playing state's loop; leaves only by a StateChange or ProgramEnd.
void playLoop();

void drawCounters();
void drawClock();
void checkSolved();
