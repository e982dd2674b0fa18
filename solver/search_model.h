// A position as the searches see it: the colour on each piece cell, each
// player move as the cells it moves, the target colours, and the distances
// a single piece needs from cell to cell, which bound every solution from
// below.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/board.h"
#include "solver/move_adapter.h"

// More than the piece cells of any grid (at most 81).
constexpr int MaxPieceCells = 128;
constexpr int ColourCount = 8;
constexpr std::uint8_t Unreachable = 255;

using Colours = std::array<std::uint8_t, MaxPieceCells>;

// Two independent 64-bit hashes of the colours: equal positions have equal
// keys; different ones practically never do, and every solution is
// replayed before it is trusted.
struct StateKey {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  bool operator==(const StateKey&) const = default;
};

// The cells a move changes: the piece on from[i] goes to to[i].
struct MoveCells {
  std::vector<std::uint8_t> from;
  std::vector<std::uint8_t> to;
};

// How the long searches weigh a wrong piece: a fixed part, and a part for
// each move it is away from the nearest cell of its colour. Boards differ in
// which ranks their positions best (one-way slides want the count of wrong
// pieces, wide rotations the distances), so the searches try several.
struct EstimateWeights {
  int wrong = 1;
  int distance = 1;
};

struct SearchModel {
  int cellCount = 0;
  std::vector<PlayerMove> moves;
  std::vector<MoveCells> forward;   // per move
  std::vector<MoveCells> backward;  // the same move taken back
  std::vector<int> undoneBy;        // the move that takes move m back, or -1
  // disjoint[m * moveCount + k]: m and k move no cell in common, so their
  // order does not matter.
  std::vector<char> disjoint;
  int mostMoved = 1;  // the most cells one move changes
  Colours start{};
  Colours target{};
  // distance[s * cellCount + t]: the fewest moves that take a piece from s
  // to t, or Unreachable.
  std::vector<std::uint8_t> distance;
  // nearest[c * cellCount + s]: the fewest moves from s to a target cell of
  // colour c (0 on one already).
  std::vector<std::uint8_t> nearest;
  std::uint64_t keyA[MaxPieceCells][ColourCount];
  std::uint64_t keyB[MaxPieceCells][ColourCount];

  int moveCount() const { return static_cast<int>(moves.size()); }
  StateKey keyOf(const Colours& s) const;
  // Makes move m (or takes it back) on s and keeps its key.
  void apply(const MoveCells& cells, Colours& s, StateKey& key) const;
  // The key after the move without making it.
  StateKey keyAfter(const MoveCells& cells, const Colours& s, StateKey key) const;
  bool solved(const Colours& s) const;
  // A bound no solution from s can beat: the farthest any missing colour
  // must travel, and the wrong cells over the most one move can change.
  // Unreachable when some cell can never get its colour.
  int lowerBound(const Colours& s) const;
  // The estimate the long searches rank by: every wrong piece's distance
  // to the nearest cell of its colour, and the wrong cells.
  int estimate(const Colours& s, EstimateWeights w) const;
  int estimateChange(const MoveCells& cells, const Colours& s, EstimateWeights w) const;
};

namespace solver {

// The model of `position`, whose TargetBoard holds the colours to reach.
// Fails (false) when a piece cell of the Board is no piece in the target.
bool buildSearchModel(const Puzzle& position, SearchModel& model);

// Proven that no sequence of player moves reaches the target: a colour
// count differs on a set of cells the moves keep among themselves, or
// all pieces differ in colour and every move is even but the board is an
// odd permutation away from the target.
bool provenUnsolvable(const SearchModel& model);

}  // namespace solver
