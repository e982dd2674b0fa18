// The course of a game: a new game starts from the solved target, scrambles
// it with random handle moves and starts the clock; the play loop then runs
// until a command leaves it, and announces each solution.
#include "play/game_flow.h"

#include <cmath>
#include <string>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/display_flags.h"
#include "core/game_clock.h"
#include "core/moves.h"
#include "core/undo_lists.h"
#include "filing/game_files.h"
#include "filing/high_scores.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/wake_deadline.h"
#include "play/keyboard_cursor.h"
#include "play/play_input.h"
#include "play/play_screen.h"
#include "play/screen_loop.h"
#include "play/status_panel.h"
#include "storage/preferences.h"
#include "ui/menu_bar.h"
#include "ui/message_box.h"

namespace play {

namespace {

// A shown shuffle lasts about a second at Normal.
constexpr double ShuffleMovePause = 0.02;

// The progress bar's inside; its right edge grows with the moves made.
constexpr int BarLeft = 471, BarTop = 384, BarRight = 537, BarBottom = 398;
constexpr int BarWidth = BarRight - BarLeft;

void startNewGameState() {
  gameFileNames.currentFileName.clear();
  puzzle.gameState.moveCount = 0;
  moveHistory.undoCount = 0;
  moveHistory.redoCount = 0;
  puzzle.gameState.solvedOnce = false;
  puzzle.gameState.bestMoveCount = NoBestYet;
  puzzle.gameState.solvedNow = false;
  puzzle.gameState.helped = false;
}

void drawProgress(int done, int total) {
  const double right = BarLeft + static_cast<double>(BarWidth) * done / total;
  platform::fillBox(BarLeft, BarTop, static_cast<int>(std::nearbyint(right)), BarBottom, 7);
}

void announceSolution() {
  GameState& g = puzzle.gameState;
  if (!g.solvedOnce) {
    g.bestMoveCount = g.moveCount;
    g.solvedOnce = true;
    platform::playEffect(SoundEffect::SolvedJingle);
    ui::showMessage("You did it!");
    g.modified = false;  // only the first solution counts as saved work done
    if (!g.helped) filing::checkBestResult(g.moveCount, core::elapsedSeconds());
  } else if (g.moveCount < g.bestMoveCount) {
    ui::showMessage("Better Solution.");
    g.bestMoveCount = g.moveCount;
    if (!g.helped) filing::checkBestResult(g.moveCount, core::elapsedSeconds());
  }
}

}  // namespace

void newGame(void (*enterPlay)(), std::optional<ShuffleOrder> order) {
  startNewGameState();
  core::startFromTarget(puzzle);
  platform::clearScreen();
  platform::mouseHide();
  core::startClock();
  if (puzzle.gameState.handleCount == 0 || puzzle.gameState.pieceCount == 0)
    throw StateChange{AppState::BoardSelection};
  drawPlayScreen();
  const bool shown = preferencesState.preferences.showShuffling;
  shuffleBoard(shown, order);
  if (!shown) core::drawBoard(ui::loadedMenuSet().voidVisible);
  drawCounters();
  core::startClock();  // the clock counts from the end of the shuffle
  enterPlay();
}

void shuffleBoard(bool shown, std::optional<ShuffleOrder> order) {
  const std::uint32_t seed = order ? order->seed : platform::timerTicks();
  platform::randomSeed(platform::timerFromTicks(seed));
  const int total =
      order ? order->moves : core::shuffleMovesFor(preferencesState.preferences.shuffleAmount);
  puzzle.gameState.shuffleMoves = total;
  puzzle.gameState.shuffleSeed = seed;
  platform::drawBox(BarLeft - 1, BarTop - 1, BarRight + 1, BarBottom + 1, 15);
  platform::fillBox(BarLeft, BarTop, BarRight, BarBottom, 0);
  for (int i = 1; i <= total; ++i) {
    const core::Move move = core::shuffleMove(puzzle, randomGenerator);
    drawProgress(i, total);
    const core::MovedCells written = core::applyMove(puzzle, move.column, move.row, move.code);
    if (!shown) continue;
    core::drawCells(written);
    host::sleep(ShuffleMovePause);
  }
  platform::fillBox(BarLeft - 1, BarTop - 1, BarRight + 1, BarBottom + 1, 0);
  drawClock();
}

void playLoop() {
  for (;;) screenPass(PlayScreenInput);
}

void checkSolved() {
  GameState& g = puzzle.gameState;
  if (core::isSolved(puzzle) && !g.solvedNow) {
    core::stopClock();
    removeKeyboardCursor();
    drawCounters();
    drawClock();
    announceSolution();
  }
  core::tickClock();
  if (core::clockChangedSinceShown()) drawClock();
  // The clock shows whole seconds, so a waiting game needs to run only when
  // the next one is due: the host is told that moment and sleeps until then.
  if (!puzzle.gameState.solvedNow) platform::wakeWhenTimerReaches(core::nextFaceChange());
}

}  // namespace play
