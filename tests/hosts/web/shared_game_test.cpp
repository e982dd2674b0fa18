// A shared game's link: the three numbers read back, each bad value refused
// with its reason, and only a scrambled built-in board's game offered.
#include "hosts/web/shared_game.h"

#include <gtest/gtest.h>

#include <string>

#include "core/board.h"

namespace {

// Reads link fragments with sharedGame::startOfFragment, which returns a start or fills in a
// problem, and writes starts back with fragmentOf. The names may come in a different order in the
// link, but fragmentOf writes board, shuffle, seed. A missing or an extra name is refused as well
// as a value out of range.
TEST(SharedGameLink, AFragmentNamesASeededGameOrSaysWhatIsWrong) {
  struct Case {
    const char* fragment;
    std::optional<SeededStart> start;
    const char* problem;  // the start of it; "" for none
  };
  // A SeededStart nests its numbers: the board first, then the shuffle and seed in inner braces.
  // Seed 1572479 is the last accepted and 1572480 the first refused.
  const Case cases[] = {
      {"", std::nullopt, ""},
      {"board=5&shuffle=20&seed=7", SeededStart{5, {20, 7}}, ""},
      {"seed=1572479&board=30&shuffle=80", SeededStart{30, {80, 1572479}}, ""},
      {"board=31&shuffle=20&seed=7", std::nullopt, "the board must be one of the 30"},
      {"board=0&shuffle=20&seed=7", std::nullopt, "the board must be"},
      {"board=5&shuffle=30&seed=7", std::nullopt, "the shuffle must be 20, 50 or 80"},
      {"board=5&shuffle=20&seed=1572480", std::nullopt, "the seed must be a number from 0"},
      {"board=5&shuffle=20&seed=-1", std::nullopt, "the seed must be"},
      {"board=5&shuffle=20", std::nullopt, "a game's link names its board, shuffle and seed"},
      {"board=5&shuffle=20&seed=7&x=1", std::nullopt, "a game's link names"},
      {"board", std::nullopt, "a game's link names"},
  };
  for (const Case& c : cases) {
    std::string problem;
    const std::optional<SeededStart> start = sharedGame::startOfFragment(c.fragment, problem);
    EXPECT_EQ(start.has_value(), c.start.has_value()) << c.fragment;
    // The check above does not stop the test, so both must be present before either is
    // dereferenced.
    if (start && c.start) {
      EXPECT_EQ(start->board, c.start->board) << c.fragment;
      EXPECT_EQ(start->shuffle, c.start->shuffle) << c.fragment;
      // Comparing the written fragments covers the seed too, which has no check of its own here.
      EXPECT_EQ(sharedGame::fragmentOf(*start), sharedGame::fragmentOf(*c.start));
    }
    // The row gives the beginning of the message, and only that many characters are compared.
    EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << c.fragment;
  }
  EXPECT_EQ(sharedGame::fragmentOf(SeededStart{5, {20, 7}}), "board=5&shuffle=20&seed=7");
}

}  // namespace
