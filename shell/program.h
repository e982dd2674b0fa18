// The program's life: start-up, the top-level states and their loop, the
// way into play, and the end.
#pragma once

#include <string>

#include "platform/control_flow.h"

// The program's own state: the top-level state the player is in (Playing
// from the moment a game enters play), and whether a cancelled close
// question left a game to go on where it was.
struct ProgramState {
  AppState activeState = AppState::Starting;
  bool closeQuestionShowing = false;  // the window's close question is up
  // Said over the first selection screen: a rescue waiting since the last
  // run.
  std::string startNotice;
  bool operator==(const ProgramState&) const = default;
};

extern ProgramState programState;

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

// Puts every subsystem's program-wide state back to its start-up values, so
// a test can run the program, or a part of it, from a clean start. The one
// reset there is: a new subsystem's state struct is reset here too.
void resetProgramState();
