// Parsing the game's options. Kept free of SDL so the tests can run it.
#include "hosts/sdl/command_line.h"

#include <string_view>

#include "core/builtin_boards.h"
#include "core/moves.h"
#include "platform/clock_random.h"
#include "platform/whole_number.h"

namespace sdl {

namespace {

// One value stands for a meaning, not a spelling: the table below maps both --help and -h to Help.
// A new option needs a value here, a row in Options and a case in apply, whose switch has no
// default to catch it.
enum class Option { Help, Version, FullScreen, Window, Scale, Dir, Board, Shuffle, Seed };

struct OptionName {
  std::string_view name;
  Option option;
  bool takesValue;
};

constexpr OptionName Options[] = {
    {"--help", Option::Help, false},       {"-h", Option::Help, false},
    {"--version", Option::Version, false}, {"--fullscreen", Option::FullScreen, false},
    {"--window", Option::Window, false},   {"--scale", Option::Scale, true},
    {"--dir", Option::Dir, true},          {"--board", Option::Board, true},
    {"--shuffle", Option::Shuffle, true},  {"--seed", Option::Seed, true},
};

// Matches whole names only, so an abbreviation such as --full is not found. The pointer leads into
// the constant table and stays valid; null means no such option.
const OptionName* optionNamed(std::string_view name) {
  for (const OptionName& o : Options)
    if (o.name == name) return &o;
  return nullptr;
}

// Thrown from any depth of the parsing and caught in parseCommandLine, so the helpers need no
// error return. The text reaches the caller as CommandLine::error.
struct Refusal {
  std::string error;
};

// The three options of a seeded game, as they come.
struct SeededParts {
  // Empty means not given, which keeps --seed 0, a valid seed, apart from no seed at all.
  std::optional<int> board, shuffleMoves;
  std::optional<std::uint32_t> seed;
};

// Checks each value on its own; whether the three came together is known only at the end, in
// seededGame. A repeated option overwrites the earlier value.
void applySeeded(Option option, const std::string& value, SeededParts& parts) {
  switch (option) {
    case Option::Board:
      parts.board = platform::wholeNumber(value);
      if (!parts.board || *parts.board < 1 || *parts.board > BuiltInBoardCount)
        throw Refusal{"'" + value + "' is no built-in board: give a number from 1 to 30"};
      return;
    case Option::Shuffle:
      parts.shuffleMoves = platform::wholeNumber(value);
      if (!parts.shuffleMoves || !core::isShuffleMoveCount(*parts.shuffleMoves))
        throw Refusal{"'" + value + "' is no shuffle: give 20, 50 or 80 moves"};
      return;
    case Option::Seed:
      parts.seed = platform::wholeNumber<std::uint32_t>(value);
      // The bound itself is refused: the highest seed is TicksPerDay - 1.
      if (!parts.seed || *parts.seed >= TicksPerDay)
        throw Refusal{"'" + value + "' is no seed: give a number from 0 to " +
                      std::to_string(TicksPerDay - 1)};
      return;
    default: return;
  }
}

std::optional<SeededGameOptions> seededGame(const SeededParts& parts) {
  // None of the three is an ordinary start, not an error. Past this line at least one was given,
  // so a gap means an incomplete set: --board 5 alone is refused.
  if (!parts.board && !parts.shuffleMoves && !parts.seed) return std::nullopt;
  if (!parts.board || !parts.shuffleMoves || !parts.seed)
    throw Refusal{"a seeded game needs --board, --shuffle and --seed together"};
  return SeededGameOptions{*parts.board, *parts.shuffleMoves, *parts.seed};
}

// Sets what one option with its value says; throws Refusal for a bad value.
void apply(Option option, const std::string& value, CommandLine& line, SeededParts& seeded) {
  switch (option) {
    case Option::Board:
    case Option::Shuffle:
    case Option::Seed: applySeeded(option, value, seeded); break;
    case Option::Help: line.action = CommandAction::ShowHelp; break;
    case Option::Version: line.action = CommandAction::ShowVersion; break;
    case Option::FullScreen: line.display.fullScreen = true; break;
    case Option::Window: line.display.fullScreen = false; break;
    case Option::Dir:
      if (value.empty()) throw Refusal{"option '--dir' needs a folder name"};
      line.folder = value;
      break;
    case Option::Scale: {
      std::optional<int> scale = platform::wholeNumber(value);
      // Zero is refused although DisplayOptions uses it for the largest fitting scale; that choice
      // is made by leaving --scale out.
      if (!scale || *scale < 1 || *scale > MaxWindowScale)
        throw Refusal{"'" + value + "' is no window scale: give a whole number from 1 to " +
                      std::to_string(MaxWindowScale)};
      line.display.scale = *scale;
      break;
    }
  }
}

CommandLine parse(const std::vector<std::string>& words) {
  CommandLine line;
  SeededParts seeded;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    // Only words starting with two dashes split at '=', and at the first one: --dir=a=b gives the
    // name --dir and the value a=b. With npos the substr below takes the whole word, so -h=1 is
    // looked up as it stands and refused.
    const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    const OptionName* option = optionNamed(name);
    if (!option && word.starts_with("-")) throw Refusal{"unknown option '" + name + "'"};
    if (!option) throw Refusal{"unexpected argument '" + word + "'"};
    std::string value;
    if (equals != std::string::npos) {
      if (!option->takesValue) throw Refusal{"option '" + name + "' takes no value"};
      value = word.substr(equals + 1);
    } else if (option->takesValue) {
      if (at + 1 == words.size()) throw Refusal{"option '" + name + "' needs a value"};
      // Takes the next word whatever it looks like and moves the index past it: --dir --window
      // makes --window the folder name.
      value = words[++at];
    }
    apply(option->option, value, line, seeded);
    // Help and version answer at once, whatever follows.
    if (line.action != CommandAction::Play) return line;
  }
  // Not reached once help or version was asked for, so --board 5 --help shows the help instead of
  // complaining about the missing two.
  line.seeded = seededGame(seeded);
  return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  try {
    return parse(arguments);
  } catch (const Refusal& refusal) {
    // A fresh object, so no setting read before the bad word reaches the caller.
    CommandLine line;
    line.action = CommandAction::Refuse;
    line.error = refusal.error;
    return line;
  }
}

std::string usageText() {
  return "Usage: quarnex [OPTION]...\n"
         "Play Quarnex, the puzzle of sliding and turning coloured pieces.\n"
         "\n"
         "  --fullscreen     start full screen (Alt+Enter switches at any time)\n"
         "  --window         start in a window (the default)\n"
         "  --scale N        start with a window N times 640x480 (1 to 16)\n"
         "  --dir DIR        keep saved games, boards, preferences and best results in DIR\n"
         "  --board N --shuffle M --seed S\n"
         "                   start straight into built-in board N (1 to 30) shuffled with\n"
         "                   M moves (20, 50 or 80) from seed S: the same three give the\n"
         "                   same game on every machine\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Without --dir the files live in the current folder when it holds QUARNEX.PIC,\n"
         "else in $XDG_DATA_HOME/quarnex (by default ~/.local/share/quarnex).\n";
}

// QUARNEX_VERSION must be a string literal: the three pieces are joined at compile time.
std::string versionText() { return "quarnex " QUARNEX_VERSION "\n"; }

}  // namespace sdl
