// Hints and Solve. The search runs on a copy of the game's puzzle with a
// budget of positions, so that the same position gets the same answer; a
// time limit on the host's clock guards a slow machine.
#include "play/hints.h"

#include <cmath>
#include <optional>

#include "core/board_draw.h"
#include "core/moves.h"
#include "platform/clock_random.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "play/game_flow.h"
#include "play/keyboard_cursor.h"
#include "play/status_panel.h"
#include "play/undo.h"
#include "solver/solver.h"
#include "ui/dialog_waits.h"
#include "ui/message_box.h"

HintState hintState;

namespace play {

namespace {

// How far a search may look: positions, seconds (a guard for a slow
// machine) and the size of the exact perimeter around the target.
struct Effort {
  std::int64_t positions;
  double seconds;
  std::size_t perimeter;
};
// Enough for a solution of every built-in board's scramble within the
// 0.3 s a hint may take; Solve may look further.
constexpr Effort HintEffort{400'000, 0.3, HintPerimeterPositions};
const Effort SolveEffort{2'000'000, 3.0, SolveBudget{}.perimeterPositions};

constexpr int Blinks = 3;
constexpr double BlinkPause = 0.12;
constexpr int TileSize = 32;

// The time guard reads the host's clock: a real one on the desktop and in
// the browser, the scripted host's virtual one in the tests, which does not
// move while the search runs, so a test's answer never depends on the
// machine's speed.
SolveBudget budgetOf(const Effort& effort) {
  SolveBudget budget;
  budget.nodeLimit = effort.positions;
  budget.perimeterPositions = effort.perimeter;
  const double start = host::secondsSinceMidnight();
  budget.timeUp = [start, seconds = effort.seconds] {
    double elapsed = host::secondsSinceMidnight() - start;
    if (elapsed < 0) elapsed += SecondsPerDay;  // past midnight
    return elapsed > seconds;
  };
  return budget;
}

// The moves of the kept solution that are still to come from the board in
// play, when the player has followed it so far.
std::optional<std::vector<PlayerMove>> keptRemainder() {
  if (hintState.moves.empty() || hintState.target != puzzle.targetBoard) return std::nullopt;
  Puzzle followed = puzzle;
  followed.board = hintState.start;
  for (std::size_t k = 0; k < hintState.moves.size(); ++k) {
    if (followed.board == puzzle.board)
      return std::vector<PlayerMove>(hintState.moves.begin() + static_cast<long>(k),
                                     hintState.moves.end());
    const PlayerMove& m = hintState.moves[k];
    core::applyMove(followed, m.column, m.row, m.moveCode);
  }
  return std::nullopt;
}

// The solution from the board in play, or nothing after saying why.
std::optional<std::vector<PlayerMove>> solutionFromHere(const Effort& effort) {
  if (std::optional<std::vector<PlayerMove>> kept = keptRemainder()) return kept;
  const SolveResult result = solver::solvePosition(puzzle, budgetOf(effort));
  switch (result.outcome) {
    case SolveOutcome::Solved:
      hintState = HintState{puzzle.board, puzzle.targetBoard, result.moves};
      return result.moves;
    case SolveOutcome::Unsolvable: ui::showMessage("No solution from here."); break;
    case SolveOutcome::NotFound: ui::showMessage("No solution found in time."); break;
  }
  return std::nullopt;
}

// A point of the keyboard cursor's own steps inside the handle's tile where
// a click makes `move`; the tile's nearest such point to the centre.
std::optional<std::pair<float, float>> cursorPointFor(const PlayerMove& move) {
  const PixelPoint origin = core::cellOrigin(move.column, move.row);
  const int code = puzzle.board[move.row][move.column];
  const KeyboardCursor& k = keyboardCursor;
  std::optional<std::pair<float, float>> best;
  float bestDistance = 0;
  const float centreX = origin.x + TileSize / 2.0f, centreY = origin.y + TileSize / 2.0f;
  for (float x = k.x + std::ceil((origin.x - k.x) / k.stepX) * k.stepX; x < origin.x + TileSize;
       x += k.stepX) {
    for (float y = k.y + std::ceil((origin.y - k.y) / k.stepY) * k.stepY; y < origin.y + TileSize;
         y += k.stepY) {
      const int px = static_cast<int>(std::lrint(x)), py = static_cast<int>(std::lrint(y));
      const CellPosition cell = core::cellAtPoint(px, py);
      if (cell.column != move.column || cell.row != move.row) continue;
      if (core::resolveDirection(code, px - origin.x, py - origin.y) != move.moveCode) continue;
      const float distance = std::hypot(x - centreX, y - centreY);
      if (!best || distance < bestDistance) best = std::pair{x, y}, bestDistance = distance;
    }
  }
  return best;
}

// A frame two pixels wide in white: a tile's own bevel is one pixel of
// white, so a thinner frame hardly shows against it.
void blinkHandle(const PlayerMove& move) {
  const PixelPoint origin = core::cellOrigin(move.column, move.row);
  for (int k = 0; k < Blinks; ++k) {
    platform::mouseHide();
    for (int inset = 0; inset < 2; ++inset)
      platform::drawBox(origin.x + inset, origin.y + inset, origin.x + TileSize - 1 - inset,
                        origin.y + TileSize - 1 - inset, 15);
    host::sleep(BlinkPause);
    core::drawCell(move.column, move.row);
    host::sleep(BlinkPause);
  }
}

void pointKeyboardCursorAt(const PlayerMove& move) {
  if (!pointerModel.keyboardMode) return;
  const std::optional<std::pair<float, float>> point = cursorPointFor(move);
  if (!point) return;
  removeKeyboardCursor();
  keyboardCursor.x = point->first;
  keyboardCursor.y = point->second;
}

bool stopAsked() { return platform::mouseStatus(0) != 0 || platform::keyWaiting(); }

// The key or click that stopped Solve does nothing more.
void takeStop() {
  if (platform::keyWaiting()) platform::readKey();
  ui::waitButtonRelease();
}

}  // namespace

void showHint() {
  if (core::isSolved(puzzle)) return;
  const std::optional<std::vector<PlayerMove>> moves = solutionFromHere(HintEffort);
  if (!moves || moves->empty()) return;
  puzzle.gameState.helped = true;
  blinkHandle(moves->front());
  pointKeyboardCursorAt(moves->front());
}

void solveRest() {
  if (core::isSolved(puzzle)) return;
  const std::optional<std::vector<PlayerMove>> moves = solutionFromHere(SolveEffort);
  if (!moves) return;
  puzzle.gameState.helped = true;
  const bool savedSound = soundModel.soundOn;
  soundModel.soundOn = false;
  for (const PlayerMove& move : *moves) {
    if (stopAsked()) break;
    recordMove(move.column, move.row, move.moveCode);
    drawCounters();
    host::sleep(RepeatStepPause);
  }
  takeStop();
  soundModel.soundOn = savedSound;
  checkSolved();
}

void resetHints() { hintState = HintState{}; }

}  // namespace play
