// The program's life: start-up, the top-level states and their loop, the
// way into play, and the end.
#pragma once

#include "platform/control_flow.h"

// Runs the whole program from start-up to its end; returns the exit code.
int runProgram();

void startUp();
void showTitle();

// The BoardSelection state.
void selectionLoop();

// The top-level state the player is in; Playing from the moment a game
// enters play.
AppState activeAppState();

// Every game enters the Playing state through here.
void enterPlay();

// Ends the program from any state (throws ProgramEnd).
[[noreturn]] void shutDown();

// Resets every subsystem's program-wide state to its start-up values, so a
// test can run the program, or a part of it, from a clean start.
void resetProgramState();
