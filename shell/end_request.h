// A request from outside to end at once: the desktop logging out or
// shutting down, a kill, Ctrl+C in the terminal. Nobody may be there to
// answer a question, so none is asked; a changed game or board is kept in
// a rescue file in the game's folder instead, openable like any other.
#pragma once

inline constexpr const char* RescueGameName = "RESCUE.XGM";
inline constexpr const char* RescueBoardName = "RESCUE.XBD";

// Writes the rescue file when there is something to rescue (with one line
// on stderr saying where it went), closes the display and ends the program
// (ProgramEnd with 128 + signal). Nothing else is written.
[[noreturn]] void endOnRequest(int signal);
