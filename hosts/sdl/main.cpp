// The game's entry point: the command line and the player's folder, then the
// whole program against the SDL host.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "hosts/sdl/command_line.h"
#include "hosts/sdl/game_start.h"
#include "shell/program.h"

namespace {

constexpr int UsageExitCode = 2;

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = sdl::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandAction::ShowHelp: std::fputs(sdl::usageText().c_str(), stdout); return 0;
    case CommandAction::ShowVersion: std::fputs(sdl::versionText().c_str(), stdout); return 0;
    case CommandAction::Refuse:
      std::fprintf(stderr, "quarnex: %s\n%s", line.error.c_str(), sdl::usageText().c_str());
      return UsageExitCode;
    case CommandAction::Play: break;
  }
  if (!sdl::prepareGame(line)) return 1;
  std::optional<SeededStart> seeded;
  if (line.seeded)
    seeded = SeededStart{line.seeded->board, {line.seeded->shuffleMoves, line.seeded->seed}};
  return shell::runProgram(seeded);
}
