// Reading and writing a shared game's link.
#include "hosts/web/shared_game.h"

#include <algorithm>
#include <map>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/moves.h"
#include "platform/clock_random.h"
#include "platform/whole_number.h"

namespace sharedGame {

namespace {

// "a=1&b=2" as names and values; false for a part without '='.
bool splitFragment(std::string_view fragment, std::map<std::string, std::string>& values) {
  while (!fragment.empty()) {
    // Without a further '&', find returns npos, and the min turns that into the length, so the
    // last part runs to the end.
    const std::size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view part = fragment.substr(0, end);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) return false;
    // Only the first '=' splits, so "seed=1=2" gives the value "1=2"; a repeated name keeps its
    // last value.
    values[std::string(part.substr(0, equals))] = std::string(part.substr(equals + 1));
    // The last part has no '&' to skip, and removing more than is left is undefined. From
    // "board=3&seed=7" the first pass drops 8 characters; the second has end 6 and drops min(7, 6)
    // = 6, which ends the loop.
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
  }
  return true;
}

}  // namespace

std::optional<SeededStart> startOfFragment(std::string_view fragment, std::string& problem) {
  problem.clear();
  if (fragment.empty()) return std::nullopt;
  std::map<std::string, std::string> values;
  if (!splitFragment(fragment, values) || values.size() != 3 || !values.count("board") ||
      !values.count("shuffle") || !values.count("seed")) {
    problem = "a game's link names its board, shuffle and seed, and nothing else";
    return std::nullopt;
  }
  // Read as long long and narrowed only in the return, after the range checks, so a number too big
  // for int is refused instead of wrapping into a valid one.
  const auto board = platform::wholeNumber<long long>(values["board"]);
  const auto moves = platform::wholeNumber<long long>(values["shuffle"]);
  const auto seed = platform::wholeNumber<long long>(values["seed"]);
  // Each test looks for a missing number before it dereferences, and the chain stops at the first
  // fault, so the page hears of one problem at a time.
  if (!board || *board < 1 || *board > BuiltInBoardCount)
    problem = "the board must be one of the 30 built-in boards";
  else if (!moves || !core::isShuffleMoveCount(*moves))
    problem = "the shuffle must be 20, 50 or 80 moves";
  else if (!seed || *seed < 0 || *seed >= TicksPerDay)
    problem = "the seed must be a number from 0 to " + std::to_string(TicksPerDay - 1);
  if (!problem.empty()) return std::nullopt;
  return SeededStart{static_cast<int>(*board),
                     {static_cast<int>(*moves), static_cast<std::uint32_t>(*seed)}};
}

std::string fragmentOf(const SeededStart& start) {
  return "board=" + std::to_string(start.board) +
         "&shuffle=" + std::to_string(start.shuffle.moves) +
         "&seed=" + std::to_string(start.shuffle.seed);
}

std::string fragmentOfGameInPlay() {
  const GameState& g = puzzle.gameState;
  // Board and shuffle count must pass the same tests startOfFragment puts them to, or the link
  // would be refused when opened.
  if (shell::activeAppState() != AppState::Playing || g.boardNumber < 1 ||
      g.boardNumber > BuiltInBoardCount || !core::isShuffleMoveCount(g.shuffleMoves))
    return {};
  return fragmentOf(SeededStart{g.boardNumber, {g.shuffleMoves, g.shuffleSeed}});
}

}  // namespace sharedGame
