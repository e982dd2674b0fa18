// The game's command line, parsed into the few settings start-up needs.
// Options follow the GNU conventions: "--scale 2" and "--scale=2" alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the window starts as; Alt+Enter still toggles full screen.
struct DisplayOptions {
  bool fullScreen = false;
  int scale = 0;  // 0: the largest whole scale that fits the desktop
};

enum class CommandAction { Play, ShowHelp, ShowVersion, Refuse };

// --board N --shuffle 20|50|80 --seed S: a seeded game, given together.
struct SeededGameOptions {
  int board = 0;
  int shuffleMoves = 0;
  std::uint32_t seed = 0;
  bool operator==(const SeededGameOptions&) const = default;
};

struct CommandLine {
  CommandAction action = CommandAction::Play;
  DisplayOptions display;
  std::optional<std::string> folder;  // --dir
  std::optional<SeededGameOptions> seeded;
  std::string error;  // for Refuse: what was wrong
};

constexpr int MaxWindowScale = 16;

namespace sdl {

// Everything after the program's name. --fullscreen and --window: the last
// one given counts.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The --help text, ending in a line end.
std::string usageText();
std::string versionText();

}  // namespace sdl
