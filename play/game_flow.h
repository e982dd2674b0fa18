// The course of a game: a new game from the target, the shuffle, the play
// loop, and the announcement of a solution.
#pragma once

#include <cstdint>
#include <optional>

// The scramble of a seeded game: so many moves from a seed of the player's.
struct ShuffleOrder {
  int moves = 0;
  std::uint32_t seed = 0;
  bool operator==(const ShuffleOrder&) const = default;
};

namespace play {

// The NewGame state: a fresh shuffle of the TargetBoard (as `order` says, or
// as the preferences say from the clock), then `enterPlay`, the program's
// way into the Playing state.
void newGame(void (*enterPlay)(), std::optional<ShuffleOrder> order = std::nullopt);

// The scramble of a new game, with its progress bar: 30 moves a step of the
// shuffle amount, less 10, seeded from the clock, unless `order` gives the
// moves and the seed (then the scramble is core::seededShuffle's). A shown
// shuffle draws and paces each move; an unshown one leaves the solved board
// on the screen.
void shuffleBoard(bool shown, std::optional<ShuffleOrder> order = std::nullopt);

// The Playing state's loop; leaves only by a StateChange or ProgramEnd.
void playLoop();

void checkSolved();

}  // namespace play
