// A request from outside to end at once: the desktop logging out or
// shutting down, a kill, Ctrl+C in the terminal. Nobody may be there to
// answer a question, so none is asked; a changed game or board is kept in
// a rescue file in the game's folder instead, openable like any other.
// The browser's warning that the page may be discarded (it was hidden)
// keeps the same rescue file and goes on as if nothing had happened.
#pragma once

#include <string>

// The rescue files of this run: chosen at the first rescue (a name no older
// rescue has) and used again by the later ones, so a page hidden many times
// keeps one file.
struct RescueState {
  std::string gameName, boardName;
  bool operator==(const RescueState&) const = default;
};

extern RescueState rescueState;

namespace shell {

// Writes the rescue file when there is something to rescue (with one line
// on stderr giving its full path) and the note that tells the next start
// about it, closes the display and ends the program
// (ProgramEnd with 128 + signal). Nothing else is written.
[[noreturn]] void endOnRequest(int signal);

// The keep handler (host::setKeepHandler): writes the rescue file when
// there is something to rescue and returns. Nothing is printed, drawn or
// played, and the game or board goes on exactly as it was, still changed;
// a write that fails is tried again at the next warning.
void keepChangedWork();

void resetEndRequest();

}  // namespace shell
