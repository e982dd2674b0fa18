// The program's life: start-up, the top-level states and their loop, the
// way into play, and the end.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/control_flow.h"
#include "play/game_flow.h"

// The program's own state: the top-level state the player is in (Playing
// from the moment a game enters play), and whether a cancelled close
// question left a game to go on where it was.
struct ProgramState {
  // A new game runs its play loop from inside the NewGame state, so this
  // turns Playing in enterPlay, not only when the top-level loop starts a
  // Playing state.
  AppState activeState = AppState::Starting;
  bool closeQuestionShowing = false;  // the window's close question is up
  // Said over the first selection screen: a rescue waiting since the last
  // run.
  std::string startNotice;
  // The scramble the next new game makes instead of one from the clock.
  std::optional<ShuffleOrder> nextShuffle;
  bool operator==(const ProgramState&) const = default;
};

extern ProgramState programState;

// A game asked for from outside (the command line, a shared link):
// built-in board `board` (1..30) scrambled as `shuffle` says, straight past
// the title's wait and the selection screen. The same three values give the
// same game everywhere.
struct SeededStart {
  int board = 1;
  ShuffleOrder shuffle;
};

namespace shell {

// Runs the whole program from start-up to its end; returns the exit code.
int runProgram(std::optional<SeededStart> seeded = std::nullopt);

// `straight`: no wait for a key after the title (a seeded start).
void startUp(bool straight = false);
void showTitle();

// The BoardSelection state.
void selectionLoop();

// The top-level state the player is in; Playing from the moment a game
// enters play.
AppState activeAppState();

// Every game enters the Playing state through here.
void enterPlay();

}  // namespace shell

// A reset of program-wide state: what it puts back to its start-up value.
struct StateReset {
  const char* name;
  void (*reset)();
};

namespace shell {

// Every program-wide state's reset, in the order resetProgramState runs
// them. The one list there is: a new subsystem's state struct goes in here,
// and the reset test, which walks it too, then asks for a case of it.
std::span<const StateReset> stateResets();

// Puts every subsystem's program-wide state back to its start-up values, so
// a test can run the program, or a part of it, from a clean start.
void resetProgramState();

}  // namespace shell
