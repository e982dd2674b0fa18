// What a Windows program does around the game that a Linux one gets from
// its terminal and its session: the command line in UTF-8, answers shown
// in the console it was started from or else in a message box, and the
// end of the session (logging off, shutting down) ending the game as a
// request to end at once does, with the changed work rescued.
#pragma once

#include <string>
#include <vector>

namespace sdl {

// The arguments after the program's name, from the UTF-16 command line.
std::vector<std::string> programArguments();

// Attaches to the console of the program that started this one, when there
// is one, so that what the game writes on stdout and stderr (a rescue's
// line, a warning) and Ctrl+C reach it. False when there is none: the game
// was started from the desktop.
bool attachStartingConsole();

// --help, --version or a refused command line: on the console when there
// is one, else in a message box (an error's for a refusal).
void answerPlayer(const std::string& text, bool refusal, bool console);

// The host picks SDL's video driver by the session's variables (DISPLAY,
// WAYLAND_DISPLAY, SDL_VIDEODRIVER), which a Windows session does not set
// (and Wine passes on from its own): Windows has one driver, named here
// unless the player named one.
void useTheWindowsVideoDriver();

// From the first window event on, the game's window hears of the session's
// end: WM_ENDSESSION rescues the changed work as a request to end does and
// ends the program before the system does.
void watchForSessionEnd();

}  // namespace sdl
