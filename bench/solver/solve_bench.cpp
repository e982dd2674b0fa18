// The solver's benchmark (run on demand, never by ctest): every built-in
// board shuffled 20, 50 and 80 moves from seeds 1..20, and 100 scrambles of
// 1 to 8 moves solved with a proof of the shortest length. Prints, for
// each amount, the share solved, the median and 95th percentile of the
// solution's length over the scramble's and of the time, and for the short
// set the share solved optimally; then the time to a first move (a hint).
// quarnex_solve_bench [--seconds S] [--part K/N] [--short-only|--long-only]
// quarnex_solve_bench [--seconds S] --case BOARD/MOVES/SEED
// With --part it prints one line a scramble for solve_bench.sh to join;
// --case runs one scramble (with the proof when it is one of the short
// set's lengths) and prints its line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/builtin_boards.h"
#include "solver/move_adapter.h"
#include "solver/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  int board;
  int amount;
  int seed;
  bool isShort;
};

struct Outcome {
  Case c;
  bool solved;
  bool verified;
  int length;
  int lowerBound;
  bool optimal;
  double seconds;
  double hintSeconds;
  bool hint;
};

// The short set's scrambles are 1 to 8 moves long.
constexpr int LongestShortScramble = 8;

std::vector<Case> allCases(bool wantShort, bool wantLong) {
  std::vector<Case> cases;
  if (wantLong) {
    for (int amount : {20, 50, 80})
      for (int board = 1; board <= BuiltInBoardCount; ++board)
        for (int seed = 1; seed <= 20; ++seed) cases.push_back({board, amount, seed, false});
  }
  if (wantShort) {
    for (int i = 0; i < 100; ++i) cases.push_back({1 + (i * 7) % 30, 1 + i % 8, 1000 + i, true});
  }
  return cases;
}

SolveBudget budgetOf(double seconds, bool optimal) {
  SolveBudget budget;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  budget.timeUp = [deadline] { return Clock::now() >= deadline; };
  budget.optimal = optimal;
  return budget;
}

Outcome runCase(const Case& c, double seconds) {
  const Puzzle position = core::seededPuzzle(c.board, c.amount, c.seed);
  Outcome o{c, false, false, 0, 0, false, 0, 0, false};
  auto start = Clock::now();
  const SolveResult result = solver::solvePosition(position, budgetOf(seconds, c.isShort));
  o.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  o.solved = result.outcome == SolveOutcome::Solved;
  o.verified = o.solved && result.moves.size() <= LongestSolution &&
               solver::boardMatchesTarget(solver::replayMoves(position, result.moves));
  o.length = static_cast<int>(result.moves.size());
  o.lowerBound = result.lowerBound;
  o.optimal = result.optimal;
  // A hint: the first move of whatever a 0.3 s budget finds, with the
  // smaller perimeter a hint asks for.
  start = Clock::now();
  SolveBudget hintBudget = budgetOf(0.25, false);
  hintBudget.perimeterPositions = HintPerimeterPositions;
  const SolveResult hint = solver::solvePosition(position, hintBudget);
  o.hintSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  o.hint = hint.outcome == SolveOutcome::Solved && o.hintSeconds <= 0.3;
  return o;
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t k = static_cast<std::size_t>(q * (v.size() - 1) + 0.5);
  return v[std::min(k, v.size() - 1)];
}

void printSummary(const char* title, const std::vector<Outcome>& outcomes, bool isShort) {
  if (outcomes.empty()) return;
  int solved = 0, verified = 0, optimal = 0, over500 = 0, hints = 0;
  std::vector<double> ratio, seconds, hintSeconds;
  double worst = 0;
  for (const Outcome& o : outcomes) {
    solved += o.solved;
    verified += o.verified;
    optimal += o.optimal;
    hints += o.hint;
    over500 += o.length > LongestSolution;
    // An already solved scramble (the shuffle cancelled out) counts as 0.
    if (o.solved) ratio.push_back(static_cast<double>(o.length) / o.c.amount);
    seconds.push_back(o.seconds);
    hintSeconds.push_back(o.hintSeconds);
    worst = std::max(worst, o.seconds);
  }
  const double n = static_cast<double>(outcomes.size());
  std::printf(
      "%-10s n=%3zu solved %5.1f%% verified %5.1f%% >500 %d | length/scramble median %.2f p95 "
      "%.2f | time median %.3f s p95 %.3f s max %.3f s | hint within 0.3 s %5.1f%% (median "
      "%.3f s, max %.3f s)",
      title, outcomes.size(), 100 * solved / n, 100 * verified / n, over500, quantile(ratio, 0.5),
      quantile(ratio, 0.95), quantile(seconds, 0.5), quantile(seconds, 0.95), worst,
      100 * hints / n, quantile(hintSeconds, 0.5), quantile(hintSeconds, 1.0));
  if (isShort) std::printf(" | optimal, proven %5.1f%%", 100 * optimal / n);
  std::printf("\n");
}

void printLine(const Outcome& o) {
  std::printf("%d %d %d %d %d %d %d %d %.4f %.4f %d\n", o.c.board, o.c.amount, o.c.seed,
              o.c.isShort, o.solved, o.verified, o.length, o.lowerBound, o.seconds, o.hintSeconds,
              o.optimal);
}

bool readLine(const char* line, Outcome& o) {
  int isShort, solved, verified, optimal;
  if (std::sscanf(line, "%d %d %d %d %d %d %d %d %lf %lf %d", &o.c.board, &o.c.amount, &o.c.seed,
                  &isShort, &solved, &verified, &o.length, &o.lowerBound, &o.seconds,
                  &o.hintSeconds, &optimal) != 11)
    return false;
  o.c.isShort = isShort;
  o.solved = solved;
  o.verified = verified;
  o.optimal = optimal;
  o.hint = o.solved && o.hintSeconds <= 0.3;
  return true;
}

void summarise(const std::vector<Outcome>& all) {
  for (int amount : {20, 50, 80}) {
    std::vector<Outcome> part;
    for (const Outcome& o : all)
      if (!o.c.isShort && o.c.amount == amount) part.push_back(o);
    printSummary(("shuffle " + std::to_string(amount)).c_str(), part, false);
  }
  std::vector<Outcome> shortSet;
  for (const Outcome& o : all)
    if (o.c.isShort) shortSet.push_back(o);
  printSummary("1-8 moves", shortSet, true);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5.0;
  int part = 0, parts = 1;
  bool wantShort = true, wantLong = true, join = false;
  Case one{0, 0, 0, false};
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
      seconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--part") && i + 1 < argc)
      std::sscanf(argv[++i], "%d/%d", &part, &parts);
    else if (!std::strcmp(argv[i], "--short-only"))
      wantLong = false;
    else if (!std::strcmp(argv[i], "--long-only"))
      wantShort = false;
    else if (!std::strcmp(argv[i], "--join"))
      join = true;
    else if (!std::strcmp(argv[i], "--case") && i + 1 < argc)
      std::sscanf(argv[++i], "%d/%d/%d", &one.board, &one.amount, &one.seed);
  }
  if (one.board > 0) {
    one.isShort = one.amount <= LongestShortScramble;
    printLine(runCase(one, seconds));
    return 0;
  }
  std::vector<Outcome> outcomes;
  if (join) {  // lines of --part runs on standard input
    char line[256];
    Outcome o{};
    while (std::fgets(line, sizeof line, stdin))
      if (readLine(line, o)) outcomes.push_back(o);
    summarise(outcomes);
    return 0;
  }
  const std::vector<Case> cases = allCases(wantShort, wantLong);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (static_cast<int>(i % parts) != part) continue;
    outcomes.push_back(runCase(cases[i], seconds));
    if (parts > 1 || std::getenv("SOLVE_BENCH_LINES")) printLine(outcomes.back());
    std::fflush(stdout);
  }
  if (parts == 1) summarise(outcomes);
  return 0;
}
