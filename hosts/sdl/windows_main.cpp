// The game's entry point on Windows, a program without a console of its
// own: the command line in UTF-8, answers on the starting console or in a
// message box, the session's end watched, then the whole program against
// the SDL host as on Linux.
#include <windows.h>

#include <string>

#include "hosts/sdl/command_line.h"
#include "hosts/sdl/game_start.h"
#include "hosts/sdl/windows_desktop.h"
#include "shell/program.h"

namespace {

constexpr int UsageExitCode = 2;

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const bool console = sdl::attachStartingConsole();
  const CommandLine line = sdl::parseCommandLine(sdl::programArguments());
  switch (line.action) {
    case CommandAction::ShowHelp: sdl::answerPlayer(sdl::usageText(), false, console); return 0;
    case CommandAction::ShowVersion:
      sdl::answerPlayer(sdl::versionText(), false, console);
      return 0;
    case CommandAction::Refuse:
      sdl::answerPlayer("quarnex: " + line.error + "\n" + sdl::usageText(), true, console);
      return UsageExitCode;
    case CommandAction::Play: break;
  }
  sdl::useTheWindowsVideoDriver();
  sdl::watchForSessionEnd();
  if (!sdl::prepareGame(line)) return 1;
  return shell::runProgram();
}
