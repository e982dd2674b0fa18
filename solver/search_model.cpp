// Building the searches' model of a position, its keys and its bounds.
#include "solver/search_model.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace solver {

namespace {

// splitmix64: fixed keys, the same on every run.
std::uint64_t nextKey(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// One running state feeds both tables, so the loop order and the order of A and B decide which key
// each cell and colour gets.
void fillKeys(SearchModel& model) {
  std::uint64_t state = 0x5157A12E;
  for (int s = 0; s < MaxPieceCells; ++s) {
    for (int c = 0; c < ColourCount; ++c) {
      model.keyA[s][c] = nextKey(state);
      model.keyB[s][c] = nextKey(state);
    }
  }
}

// Cells that stay put are dropped, so destination {1,2,0,3} gives from {0,1,2} and to {1,2,0}. A
// move permutes the cells, so both lists hold the same set.
MoveCells movedCells(const std::vector<int>& destination) {
  MoveCells cells;
  for (int j = 0; j < static_cast<int>(destination.size()); ++j) {
    if (destination[j] == j) continue;
    cells.from.push_back(static_cast<std::uint8_t>(j));
    cells.to.push_back(static_cast<std::uint8_t>(destination[j]));
  }
  return cells;
}

// Relies on destination being a permutation, which fills each entry once: {1,2,0} becomes {2,0,1}.
std::vector<int> inverseOf(const std::vector<int>& destination) {
  std::vector<int> inverse(destination.size());
  for (std::size_t j = 0; j < inverse.size(); ++j) inverse[destination[j]] = static_cast<int>(j);
  return inverse;
}

// Comparing the from lists is enough, because the to list of a move holds the same cells.
bool shareNoCell(const MoveCells& a, const MoveCells& b) {
  return std::none_of(a.from.begin(), a.from.end(), [&](std::uint8_t x) {
    return std::find(b.from.begin(), b.from.end(), x) != b.from.end();
  });
}

// Two handles can make the same permutation (two handles on one row); the
// searches need it once.
void addMoves(const MoveTable& table, SearchModel& model) {
  std::vector<std::vector<int>> kept;
  for (std::size_t m = 0; m < table.moves.size(); ++m) {
    if (std::find(kept.begin(), kept.end(), table.destination[m]) != kept.end()) continue;
    kept.push_back(table.destination[m]);
    model.moves.push_back(table.moves[m]);
    MoveCells cells = movedCells(table.destination[m]);
    model.mostMoved = std::max(model.mostMoved, static_cast<int>(cells.from.size()));
    // Taking a move back is the same lists swapped. This must come before the next line moves
    // cells away.
    model.backward.push_back({cells.to, cells.from});
    model.forward.push_back(std::move(cells));
  }
  const int n = model.moveCount();
  model.undoneBy.assign(n, -1);
  model.disjoint.assign(static_cast<std::size_t>(n) * n, 0);
  for (int m = 0; m < n; ++m) {
    const std::vector<int> inverse = inverseOf(kept[m]);
    for (int k = 0; k < n; ++k) {
      // The kept permutations are all different, so at most one k matches; a move that is its own
      // inverse matches itself, and a one-way turn without its counterpart stays at -1.
      if (kept[k] == inverse) model.undoneBy[m] = k;
      model.disjoint[m * n + k] = shareNoCell(model.forward[m], model.forward[k]);
    }
  }
}

// Breadth first from every cell over the moves' steps.
void fillDistances(SearchModel& model) {
  const int n = model.cellCount;
  model.distance.assign(static_cast<std::size_t>(n) * n, Unreachable);
  std::vector<std::vector<int>> next(n);
  for (const MoveCells& cells : model.forward) {
    for (std::size_t i = 0; i < cells.from.size(); ++i) next[cells.from[i]].push_back(cells.to[i]);
  }
  for (int s = 0; s < n; ++s) {
    std::uint8_t* row = &model.distance[static_cast<std::size_t>(s) * n];
    std::deque<int> queue{s};
    row[s] = 0;
    while (!queue.empty()) {
      const int at = queue.front();
      queue.pop_front();
      for (int t : next[at]) {
        if (row[t] != Unreachable) continue;
        // A shortest route visits no cell twice, so the value stays below MaxPieceCells and cannot
        // be mistaken for Unreachable.
        row[t] = static_cast<std::uint8_t>(row[at] + 1);
        queue.push_back(t);
      }
    }
  }
  model.nearest.assign(static_cast<std::size_t>(ColourCount) * n, Unreachable);
  for (int c = 0; c < ColourCount; ++c) {
    for (int s = 0; s < n; ++s) {
      // Stays Unreachable when the target has no cell of colour c, or none that a piece on s can
      // get to.
      std::uint8_t& best = model.nearest[c * n + s];
      for (int t = 0; t < n; ++t) {
        if (model.target[t] == c) best = std::min(best, model.distance[s * n + t]);
      }
    }
  }
}

// With weights {1, 3}, a wrong piece two moves from its nearest target cell counts 1 + 3 * 2 = 7.
int contribution(const SearchModel& model, int cell, std::uint8_t colour, EstimateWeights w) {
  if (model.target[cell] == colour) return 0;
  return w.wrong + w.distance * model.nearest[colour * model.cellCount + cell];
}

int findRoot(std::vector<int>& parent, int x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

// Joins the cells that moves link into orbits. No piece leaves its orbit, so each orbit must start
// with as many pieces of each colour as its target has: colours 1,1,2 against 1,2,2 leave +1 and
// -1, which no move can mend.
bool orbitCountsDiffer(const SearchModel& model) {
  const int n = model.cellCount;
  std::vector<int> parent(n);
  std::iota(parent.begin(), parent.end(), 0);
  for (const MoveCells& cells : model.forward) {
    for (std::size_t i = 0; i < cells.from.size(); ++i)
      parent[findRoot(parent, cells.from[i])] = findRoot(parent, cells.to[i]);
  }
  std::vector<int> balance(static_cast<std::size_t>(n) * ColourCount, 0);
  for (int s = 0; s < n; ++s) {
    const int orbit = findRoot(parent, s);
    ++balance[orbit * ColourCount + model.start[s]];
    --balance[orbit * ColourCount + model.target[s]];
  }
  return std::any_of(balance.begin(), balance.end(), [](int b) { return b != 0; });
}

// A move of k cells is one cycle when its cells are one orbit of it, which
// every rotation and slide is; a cycle of k cells is even when k is odd.
bool isEvenMove(const MoveCells& cells) {
  int cycles = 0;
  std::vector<char> seen(MaxPieceCells, 0);
  for (std::size_t i = 0; i < cells.from.size(); ++i) {
    if (seen[cells.from[i]]) continue;
    ++cycles;
    for (int at = cells.from[i]; !seen[at];) {
      seen[at] = 1;
      const auto k = std::find(cells.from.begin(), cells.from.end(), at) - cells.from.begin();
      at = cells.to[k];
    }
  }
  // A cycle of k cells takes k - 1 swaps, so the total is cells less cycles: one 4-cycle gives 3,
  // odd; two give 6, even.
  return (cells.from.size() - cycles) % 2 == 0;
}

// Needs every target colour to be different, so with ColourCount colours a larger board always
// gets false here, meaning nothing was proven.
bool oddPermutationAway(const SearchModel& model) {
  const int n = model.cellCount;
  std::vector<int> cellOfColour(ColourCount, -1);
  for (int s = 0; s < n; ++s) {
    if (cellOfColour[model.target[s]] >= 0) return false;  // a repeated colour fixes parity
    cellOfColour[model.target[s]] = s;
  }
  if (!std::all_of(model.forward.begin(), model.forward.end(), isEvenMove)) return false;
  // Where each piece must go; its parity is that of the board.
  std::vector<int> goal(n);
  // Safe from -1 only because provenUnsolvable checks the colour counts first: by then start holds
  // each target colour exactly once, and goal is a permutation.
  for (int s = 0; s < n; ++s) goal[s] = cellOfColour[model.start[s]];
  int transpositions = 0;
  std::vector<char> seen(n, 0);
  for (int s = 0; s < n; ++s) {
    int length = 0;
    for (int at = s; !seen[at]; at = goal[at]) {
      seen[at] = 1;
      ++length;
    }
    if (length > 0) transpositions += length - 1;
  }
  // Even moves keep the parity, so an odd rest can never be cleared; two pieces exchanged, for
  // instance, make one transposition.
  return transpositions % 2 == 1;
}

}  // namespace

}  // namespace solver

StateKey SearchModel::keyOf(const Colours& s) const {
  StateKey key;
  for (int i = 0; i < cellCount; ++i) {
    key.a ^= keyA[i][s[i]];
    key.b ^= keyB[i][s[i]];
  }
  return key;
}

// Reads all the moving colours before writing any, since the cells written are also cells read.
// The key drops the old colour of a cell and takes in the new one by XOR, so it equals what keyOf
// would compute afresh; s[t] must still be the old colour at that point.
void SearchModel::apply(const MoveCells& cells, Colours& s, StateKey& key) const {
  std::uint8_t carried[MaxPieceCells];
  const std::size_t n = cells.from.size();
  for (std::size_t i = 0; i < n; ++i) carried[i] = s[cells.from[i]];
  for (std::size_t i = 0; i < n; ++i) {
    const int t = cells.to[i];
    key.a ^= keyA[t][s[t]] ^ keyA[t][carried[i]];
    key.b ^= keyB[t][s[t]] ^ keyB[t][carried[i]];
    s[t] = carried[i];
  }
}

// Must agree with apply. It needs no carried copy because s is never written, and it lets a caller
// look a position up before copying it.
StateKey SearchModel::keyAfter(const MoveCells& cells, const Colours& s, StateKey key) const {
  for (std::size_t i = 0; i < cells.from.size(); ++i) {
    const int t = cells.to[i];
    const std::uint8_t moved = s[cells.from[i]];
    key.a ^= keyA[t][s[t]] ^ keyA[t][moved];
    key.b ^= keyB[t][s[t]] ^ keyB[t][moved];
  }
  return key;
}

bool SearchModel::solved(const Colours& s) const {
  return std::equal(s.begin(), s.begin() + cellCount, target.begin());
}

int SearchModel::lowerBound(const Colours& s) const {
  int wrong = 0, farthest = 0;
  for (int t = 0; t < cellCount; ++t) {
    if (s[t] == target[t]) continue;
    ++wrong;
    int best = Unreachable;
    // Stops once a source is no farther than farthest, as this cell can then no longer raise the
    // maximum.
    for (int from = 0; from < cellCount && best > farthest; ++from) {
      if (s[from] == target[t]) best = std::min<int>(best, distance[from * cellCount + t]);
    }
    farthest = std::max(farthest, best);
  }
  // Rounds up: 5 wrong cells with at most 4 changed per move need (5 + 3) / 4 = 2 moves. Both
  // bounds hold alone, so the larger does too. A solved position gives 0.
  return std::max(farthest, (wrong + mostMoved - 1) / mostMoved);
}

int SearchModel::estimate(const Colours& s, EstimateWeights w) const {
  int total = 0;
  for (int i = 0; i < cellCount; ++i) total += solver::contribution(*this, i, s[i], w);
  return total;
}

// Only the moved pieces change their share, so adding this to the estimate of s gives the estimate
// after the move.
int SearchModel::estimateChange(const MoveCells& cells, const Colours& s, EstimateWeights w) const {
  int change = 0;
  for (std::size_t i = 0; i < cells.from.size(); ++i) {
    const std::uint8_t moved = s[cells.from[i]];
    change += solver::contribution(*this, cells.to[i], moved, w) -
              solver::contribution(*this, cells.from[i], moved, w);
  }
  return change;
}

namespace solver {

// Expects a fresh model, since addMoves appends to its lists. The colours and moves must be in
// place before fillDistances, which reads both. After false the model is only partly filled.
bool buildSearchModel(const Puzzle& position, SearchModel& model) {
  const MoveTable table = deriveMoveTable(position);
  model.cellCount = static_cast<int>(table.pieceCells.size());
  // Checked before the loop, which writes to arrays of this size.
  if (model.cellCount > MaxPieceCells) return false;
  for (int i = 0; i < model.cellCount; ++i) {
    const GridCell cell = table.pieceCells[i];
    const int target = position.targetBoard[cell.row][cell.column];
    const int colour = position.board[cell.row][cell.column];
    if (!core::isPiece(target) || target < 0 || colour < 0) return false;
    model.start[i] = static_cast<std::uint8_t>(colour);
    model.target[i] = static_cast<std::uint8_t>(target);
  }
  fillKeys(model);
  addMoves(table, model);
  fillDistances(model);
  return true;
}

// The order matters: the parity test relies on equal colour counts. False means only that neither
// proof applies, not that a solution exists.
bool provenUnsolvable(const SearchModel& model) {
  return orbitCountsDiffer(model) || oddPermutationAway(model);
}

}  // namespace solver
