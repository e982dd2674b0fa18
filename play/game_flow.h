// The course of a game: a new game from the target, the shuffle, the play
// loop, and the announcement of a solution.
#pragma once

// The NewGame state: a fresh shuffle of the TargetBoard, then `enterPlay`,
// the program's way into the Playing state.
void newGame(void (*enterPlay)());

// The scramble of a new game, with its progress bar: 30 moves a step of the
// shuffle amount, less 10, seeded from the clock. A shown shuffle draws and
// paces each move; an unshown one leaves the solved board on the screen.
void shuffleBoard(bool shown);

// The Playing state's loop; leaves only by a StateChange or ProgramEnd.
void playLoop();

void checkSolved();
