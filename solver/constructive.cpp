// Three-cycles are kept per set of three cells, the cheapest sequence for
// each: a commutator a b a' b', or a cheaper one conjugated by one move
// (m' C m moves the cycle's cells as m moves them). A move without an
// inverse move is taken back by repeating it until it comes round.
#include "solver/constructive.h"

#include <algorithm>
#include <numeric>
#include <queue>

#include "solver/solver.h"

namespace solver {

namespace {

using Permutation = std::vector<int>;  // where the piece on each cell goes
using Sequence = std::vector<int>;

// The cheapest known sequence for the cycle x -> y -> z (x the smallest).
struct CycleEntry {
  int cost = INT32_MAX;
  Sequence moves;
};

class ThreeCycles {
 public:
  explicit ThreeCycles(const SearchModel& model) : model_(model), n_(model.cellCount) {
    for (int m = 0; m < model.moveCount(); ++m) {
      perms_.push_back(permutationOf(model.forward[m]));
      inverses_.push_back(inverseSequence(m, perms_.back()));
    }
    entries_.resize(static_cast<std::size_t>(n_) * n_ * n_);
  }

  void build(BudgetMeter& meter) {
    addCommutators();
    spread(meter);
  }

  // The cheapest sequence sending the piece on s to t, t's to x, x's to s.
  const CycleEntry& entry(int s, int t, int x) const { return entries_[indexOf(s, t, x)]; }

 private:
  Permutation permutationOf(const MoveCells& cells) const {
    Permutation p(n_);
    std::iota(p.begin(), p.end(), 0);
    for (std::size_t i = 0; i < cells.from.size(); ++i) p[cells.from[i]] = cells.to[i];
    return p;
  }

  Sequence inverseSequence(int m, const Permutation& p) const {
    if (model_.undoneBy[m] >= 0) return {model_.undoneBy[m]};
    // The order of the move: the moves of the game are cycles, but any
    // permutation comes round after the lcm of its cycles.
    int order = 1;
    std::vector<char> seen(n_, 0);
    for (int s = 0; s < n_; ++s) {
      int length = 0;
      for (int at = s; !seen[at]; at = p[at]) seen[at] = 1, ++length;
      if (length > 0) order = std::lcm(order, length);
    }
    return Sequence(std::max(order - 1, 0), m);
  }

  Permutation effectOf(const Sequence& moves) const {
    Permutation where(n_);
    std::iota(where.begin(), where.end(), 0);  // where[s]: the cell s's piece is on
    for (int m : moves)
      for (int& at : where) at = perms_[m][at];
    return where;
  }

  std::size_t indexOf(int s, int t, int x) const {
    // One cycle, three ways to write it: start it at its smallest cell.
    if (t < s && t < x) return indexOf(t, x, s);
    if (x < s && x < t) return indexOf(x, s, t);
    return (static_cast<std::size_t>(s) * n_ + t) * n_ + x;
  }

  void offer(int s, int t, int x, Sequence moves) {
    CycleEntry& e = entries_[indexOf(s, t, x)];
    if (static_cast<int>(moves.size()) >= e.cost) return;
    e.cost = static_cast<int>(moves.size());
    e.moves = std::move(moves);
    queue_.push({e.cost, static_cast<int>(indexOf(s, t, x))});
  }

  Sequence inverseOf(const Sequence& moves) const {
    Sequence back;
    for (auto m = moves.rbegin(); m != moves.rend(); ++m)
      back.insert(back.end(), inverses_[*m].begin(), inverses_[*m].end());
    return back;
  }

  // The commutator a b a' b', or the power of it that leaves only a
  // three-cycle when its other cycles have lengths prime to three.
  void offerCommutator(const Sequence& a, const Sequence& b) {
    Sequence c = a;
    c.insert(c.end(), b.begin(), b.end());
    const Sequence aBack = inverseOf(a), bBack = inverseOf(b);
    c.insert(c.end(), aBack.begin(), aBack.end());
    c.insert(c.end(), bBack.begin(), bBack.end());
    const Permutation effect = effectOf(c);
    int threeCycleAt = -1, power = 1;
    std::vector<char> seen(n_, 0);
    for (int s = 0; s < n_; ++s) {
      int length = 0;
      for (int at = s; !seen[at]; at = effect[at]) seen[at] = 1, ++length;
      if (length <= 1) continue;
      if (length == 3 && threeCycleAt < 0) {
        threeCycleAt = s;
      } else if (length % 3 == 0) {
        return;  // a second cycle of three, or one a power cannot split off
      } else {
        power = std::lcm(power, length);
      }
    }
    if (threeCycleAt < 0 || static_cast<std::size_t>(power) * c.size() > LongestSolution / 4)
      return;
    Sequence repeated;
    for (int k = 0; k < power; ++k) repeated.insert(repeated.end(), c.begin(), c.end());
    const int x = threeCycleAt, y = effect[x], z = effect[y];
    // A power of 2 mod 3 runs the cycle backwards.
    if (power % 3 == 1) {
      offer(x, y, z, std::move(repeated));
    } else {
      offer(x, z, y, std::move(repeated));
    }
  }

  void addCommutators() {
    const int count = model_.moveCount();
    for (int a = 0; a < count; ++a)
      for (int b = 0; b < count; ++b)
        if (a != b && !model_.disjoint[a * count + b]) offerCommutator({a}, {b});
    if (!queue_.empty()) return;
    // No two moves share just one cell: one move against two.
    for (int a = 0; a < count; ++a)
      for (int b = 0; b < count; ++b)
        for (int d = 0; d < count; ++d)
          if (b != d && model_.undoneBy[b] != d) offerCommutator({a}, {b, d});
  }

  // Dijkstra over the cycles, an edge for each conjugation by one move.
  void spread(BudgetMeter& meter) {
    while (!queue_.empty()) {
      const auto [cost, index] = queue_.top();
      queue_.pop();
      const CycleEntry& e = entries_[index];
      if (cost != e.cost || cost > LongestSolution / 4) continue;
      const int s = index / (n_ * n_), t = index / n_ % n_, x = index % n_;
      for (int m = 0; m < model_.moveCount(); ++m) {
        if (!meter.spend()) return;
        const Permutation& p = perms_[m];
        Sequence moves = inverses_[m];
        moves.insert(moves.end(), e.moves.begin(), e.moves.end());
        moves.push_back(m);
        offer(p[s], p[t], p[x], std::move(moves));
      }
    }
  }

  const SearchModel& model_;
  int n_;
  std::vector<Permutation> perms_;
  std::vector<Sequence> inverses_;
  std::vector<CycleEntry> entries_;
  std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> queue_;
};

// A cell done before may take part when it gets a piece of its own colour.
bool keepsDone(const SearchModel& model, const std::vector<char>& done, int cell,
               std::uint8_t arriving) {
  return !done[cell] || model.target[cell] == arriving;
}

// The cheapest cycle from -> t -> third -> from that brings t its colour and
// leaves every cell done before as it was.
const CycleEntry* bestCycleFor(const ThreeCycles& cycles, const SearchModel& model,
                               const Colours& s, const std::vector<char>& done, int t) {
  const CycleEntry* best = nullptr;
  for (int from = 0; from < model.cellCount; ++from) {
    if (from == t || s[from] != model.target[t]) continue;
    for (int third = 0; third < model.cellCount; ++third) {
      if (third == t || third == from || !keepsDone(model, done, third, s[t]) ||
          !keepsDone(model, done, from, s[third]))
        continue;
      const CycleEntry& e = cycles.entry(from, t, third);
      if (e.cost != INT32_MAX && (!best || e.cost < best->cost)) best = &e;
    }
  }
  return best;
}

// Drops a move followed by its inverse move, as often as that shortens.
Sequence cancelled(const SearchModel& model, const Sequence& moves) {
  Sequence out;
  for (int m : moves) {
    if (!out.empty() && model.undoneBy[out.back()] == m) {
      out.pop_back();
    } else {
      out.push_back(m);
    }
  }
  return out;
}

}  // namespace

std::vector<int> solveByThreeCycles(const SearchModel& model, const Colours& from, int longest,
                                    BudgetMeter& meter) {
  ThreeCycles cycles(model);
  cycles.build(meter);
  Colours s = from;
  StateKey key = model.keyOf(s);
  std::vector<char> done(model.cellCount, 0);
  Sequence moves;
  for (int t = 0; t < model.cellCount; ++t) {
    if (s[t] != model.target[t]) {
      const CycleEntry* e = bestCycleFor(cycles, model, s, done, t);
      if (!e) return {};
      for (int m : e->moves) model.apply(model.forward[m], s, key);
      moves.insert(moves.end(), e->moves.begin(), e->moves.end());
    }
    done[t] = 1;
  }
  moves = cancelled(model, moves);
  if (!model.solved(s) || static_cast<int>(moves.size()) > longest) return {};
  return moves;
}

}  // namespace solver
