// quarnex-solve [--optimal] [--seconds S] [--write FILE.XGM] GAME.XGM
// quarnex-solve [--optimal] [--seconds S] [--write FILE.XGM] --board N --shuffle 20|50|80 --seed S
// Solves a saved game, or a built-in board shuffled as a seeded game
// shuffles it, with the player's moves. Standard output: one move a line,
// "COLUMN ROW MOVECODE" as the game files keep moves. Standard error: one
// line with the length, a lower bound, whether it is optimal and the time.
// Exit 0 solved, 1 no solution found in the time, 2 bad arguments or file.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/moves.h"
#include "platform/clock_random.h"
#include "platform/file_access.h"
#include "solver/move_adapter.h"
#include "solver/solver.h"
#include "storage/game_file_format.h"

namespace {

constexpr double DefaultSeconds = 10.0;

// Either gameFile is set or board, shuffle and seed are all set; parseArguments refuses a mixture,
// so run tells the two forms apart by gameFile alone. An empty writeFile means nothing is written.
struct Arguments {
  bool optimal = false;
  double seconds = DefaultSeconds;
  std::string gameFile;
  std::string writeFile;
  int board = 0;
  int shuffle = 0;
  // Seed 0 is accepted, so a missing seed needs a state of its own and not a zero.
  std::optional<std::uint32_t> seed;
};

// Thrown with the message of a bad argument or file; exit 2.
struct Refusal {
  std::string message;
};

const char Usage[] =
    "usage: quarnex-solve [--optimal] [--seconds S] [--write FILE.XGM] GAME.XGM\n"
    "       quarnex-solve [--optimal] [--seconds S] [--write FILE.XGM] --board N --shuffle "
    "20|50|80 --seed S";

// The whole text is a decimal integer within [low, high].
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
  // stoll stops at the first character it cannot use and reports how many it took: "20x" gives 20
  // with used at 2 of 3, and the length test below refuses it.
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (...) {
    return std::nullopt;
  }
  if (used != text.size() || value < low || value > high) return std::nullopt;
  return value;
}

double secondsFrom(const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (...) {
    used = 0;
  }
  // The form !(value > 0) also refuses "nan", which stod accepts; "inf" fails the upper limit
  // instead. A failed conversion arrives here with used at 0.
  if (used == 0 || used != text.size() || !(value > 0) || value > 86400)
    throw Refusal{"--seconds needs a number of seconds above 0, not \"" + text + "\""};
  return value;
}

int numberOption(const std::string& name, const std::string& text, long long low, long long high) {
  const auto value = wholeNumber(text, low, high);
  if (!value)
    throw Refusal{name + " needs a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high) + ", not \"" + text + "\""};
  // The cast keeps the value only while low and high themselves fit an int, which a new caller
  // must ensure.
  return static_cast<int>(*value);
}

Arguments parseArguments(const std::vector<std::string>& args) {
  Arguments a;
  bool boardGiven = false, shuffleGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the option's value, so that the loop does not read it again as an option or a
    // file name. Call it once per option, since a second call would consume one more argument.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw Refusal{arg + " needs a value"};
      return args[++i];
    };
    if (arg == "--optimal") {
      a.optimal = true;
    } else if (arg == "--seconds") {
      a.seconds = secondsFrom(value());
    } else if (arg == "--write") {
      a.writeFile = value();
    } else if (arg == "--board") {
      a.board = numberOption("--board", value(), 1, BuiltInBoardCount);
      boardGiven = true;
    } else if (arg == "--shuffle") {
      a.shuffle = numberOption("--shuffle", value(), 20, 80);
      if (!core::isShuffleMoveCount(a.shuffle))
        throw Refusal{"--shuffle must be 20, 50 or 80, not " + std::to_string(a.shuffle)};
      shuffleGiven = true;
    } else if (arg == "--seed") {
      const std::string& text = value();
      const auto seed = wholeNumber(text, 0, TicksPerDay - 1);
      if (!seed)
        throw Refusal{"--seed needs a whole number from 0 to " + std::to_string(TicksPerDay - 1) +
                      ", not \"" + text + "\""};
      a.seed = static_cast<std::uint32_t>(*seed);
    } else if (arg.starts_with("-") && arg != "-") {
      // A lone "-" does not come here; it is taken as a file name.
      throw Refusal{"unknown option " + arg};
    } else if (!a.gameFile.empty()) {
      throw Refusal{"only one game file, not also " + arg};
    } else {
      a.gameFile = arg;
    }
  }
  // One of the three options is enough to choose the seeded form, so "--board 3" alone is reported
  // as incomplete and not as a missing game file. Past these checks the seeded form has its seed,
  // which run dereferences without testing.
  const bool seeded = boardGiven || shuffleGiven || a.seed;
  if (seeded && !a.gameFile.empty())
    throw Refusal{"either a game file or --board, --shuffle and --seed, not both"};
  if (seeded && !(boardGiven && shuffleGiven && a.seed))
    throw Refusal{"--board, --shuffle and --seed go together"};
  if (!seeded && a.gameFile.empty()) throw Refusal{"no game file"};
  return a;
}

// The game's own reader decides; the target of a built-in board's game is
// that board.
Puzzle positionFromFile(const std::string& path) {
  std::string bytes;
  switch (platform::readPlainFile(path, GameFileLargest, bytes)) {
    case FileRead::Missing: throw Refusal{path + ": no such file"};
    case FileRead::Refused: throw Refusal{path + ": not a plain file the game can read"};
    case FileRead::Read: break;
  }
  SavedGame game;
  std::istringstream in(bytes);
  if (!storage::readGameFile(in, game)) throw Refusal{path + ": not a game file the game can open"};
  // A game with a board number takes its target from the built-in puzzle, and the target stored in
  // the file is not used. With number 0 the file's target is copied.
  const int number = storage::infoValue(game.board, BoardNumberRow);
  Puzzle position = number != 0 ? core::builtInPuzzle(number) : Puzzle{};
  if (number == 0)
    std::copy(&game.target[0][0], &game.target[0][0] + BoardRows * BoardColumns,
              &position.targetBoard[0][0]);
  // This must follow the choice of target, because builtInPuzzle fills the whole position and the
  // saved board has to replace the puzzle's own. The copy covers the entire grid, InfoColumn
  // included, so run can still read the board number from position.board.
  std::copy(&game.board[0][0], &game.board[0][0] + BoardRows * BoardColumns, &position.board[0][0]);
  position.gridKind = static_cast<std::int16_t>(storage::infoValue(game.board, GridKindRow));
  return position;
}

void setInfo(BoardGrid& board, InfoRow row, int value) {
  board[row][InfoColumn] = static_cast<std::int16_t>(value);
}

// The position as a new game of it: no moves made, the clock at zero.
std::string gameFileOf(const Puzzle& position, int boardNumber) {
  SavedGame game;
  std::copy(&position.board[0][0], &position.board[0][0] + BoardRows * BoardColumns,
            &game.board[0][0]);
  std::copy(&position.targetBoard[0][0], &position.targetBoard[0][0] + BoardRows * BoardColumns,
            &game.target[0][0]);
  // Both counts go by the target: a row whose target holds the pieces 1, 4, 4 where the board has
  // 1, 4, 2 adds 3 to pieces and 2 to correct.
  int pieces = 0, correct = 0;
  for (int r = FirstCellRow; r <= LastCellRow; ++r) {
    const RowExtent extent = core::rowExtent(position.targetBoard, r);
    for (int c = extent.first; c <= extent.last; ++c) {
      if (!core::isPiece(position.targetBoard[r][c])) continue;
      ++pieces;
      if (position.board[r][c] == position.targetBoard[r][c]) ++correct;
    }
  }
  setInfo(game.board, GridKindRow, position.gridKind);
  setInfo(game.board, PieceCountRow, pieces);
  // A position read from a file brings that game's counters along in the copied grid, so they have
  // to be cleared here.
  for (InfoRow row : {MoveCountRow, UndoCountRow, RedoCountRow, MinutesRow, SecondsRow})
    setInfo(game.board, row, 0);
  setInfo(game.board, BoardNumberRow, boardNumber);
  setInfo(game.board, CorrectCountRow, correct);
  return storage::gameFileText(game);
}

int run(const std::vector<std::string>& args) {
  const Arguments a = parseArguments(args);
  const Puzzle position = a.gameFile.empty() ? core::seededPuzzle(a.board, a.shuffle, *a.seed)
                                             : positionFromFile(a.gameFile);
  // Written before the search, so the file is there even when no solution is found and the exit
  // code is 1. A failed write ends the program before any solving.
  if (!a.writeFile.empty()) {
    const int number =
        a.gameFile.empty() ? a.board : storage::infoValue(position.board, BoardNumberRow);
    if (!platform::replaceFileBytes(a.writeFile, gameFileOf(position, number)))
      throw Refusal{a.writeFile + ": could not be written"};
  }
  // The time starts after the position is read and written, so the limit and the printed time
  // cover the solver alone.
  const auto started = std::chrono::steady_clock::now();
  const auto deadline = started + std::chrono::duration<double>(a.seconds);
  SolveBudget budget;
  budget.optimal = a.optimal;
  budget.timeUp = [deadline] { return std::chrono::steady_clock::now() >= deadline; };
  const SolveResult result = solver::solvePosition(position, budget);
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char timing[32];
  std::snprintf(timing, sizeof timing, "%.3f s", took);
  // This outcome and NotFound both exit with 1 and print no moves; only the message on standard
  // error tells them apart.
  if (result.outcome == SolveOutcome::Unsolvable) {
    std::cerr << "unsolvable: the player's moves cannot reach the target, time " << timing << "\n";
    return 1;
  }
  if (result.outcome == SolveOutcome::NotFound) {
    std::cerr << "no solution found, lower bound " << result.lowerBound << ", time " << timing
              << "\n";
    return 1;
  }
  for (const PlayerMove& m : result.moves)
    std::cout << m.column << ' ' << m.row << ' ' << m.moveCode << '\n';
  std::cerr << "length " << result.moves.size() << ", lower bound " << result.lowerBound
            << ", optimal " << (result.optimal ? "yes" : "no") << ", time " << timing << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const Refusal& refusal) {
    // Bad files and bad options both end here. With no arguments at all, parseArguments throws "no
    // game file", which is printed ahead of the usage text.
    std::cerr << "quarnex-solve: " << refusal.message << "\n" << Usage << "\n";
    return 2;
  }
}
