// Undo and redo. Player moves go through recordMove, which keeps the redo
// list only while the player repeats what it offers next; undo takes the top
// record back and offers it for redo. When the undo list overflows it keeps
// the most recent hundred records and goes on.
#include "play/undo.h"

#include <algorithm>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/game_clock.h"
#include "core/moves.h"
#include "platform/host.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "play/status_panel.h"
#include "ui/dialog_waits.h"
#include "ui/message_box.h"

namespace play {

namespace {

constexpr int KeptAfterCompaction = 100;

void compactUndoList() {
  auto& list = moveHistory.undoList;
  std::copy(list.begin() + UndoCapacity - KeptAfterCompaction + 1, list.begin() + UndoCapacity + 1,
            list.begin() + 1);
  moveHistory.undoCount = KeptAfterCompaction + 1;
}

// The redo list stays only when the move is the one it offers next.
void followRedoList(const MoveRecord& move) {
  if (moveHistory.redoCount <= 0) return;
  if (moveHistory.redoList[moveHistory.redoCount] == move) {
    --moveHistory.redoCount;
  } else {
    moveHistory.redoCount = 0;
  }
}

// `count` steps, or fewer when a button goes down, drawn and paced, in
// silence; returns once the button is up again.
void repeatSteps(int count, void (*step)()) {
  const bool savedSound = soundModel.soundOn;
  soundModel.soundOn = false;
  while (platform::mouseStatus(0) == 0 && count > 0) {
    step();
    if (--count > 0) host::sleep(RepeatStepPause);
  }
  ui::waitButtonRelease();
  soundModel.soundOn = savedSound;
}

}  // namespace

void recordMove(int column, int row, int moveCode) {
  const MoveRecord move{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                        static_cast<std::int16_t>(moveCode)};
  // Said before anything changes: while the message waits, a rescue or the
  // close question's save may write the game, which must be whole then.
  const bool listFull = moveHistory.undoCount >= UndoCapacity;
  if (listFull) ui::showMessage("Undo list is full.");
  puzzle.gameState.modified = true;
  followRedoList(move);
  ++moveHistory.undoCount;
  ++puzzle.gameState.moveCount;
  if (listFull) compactUndoList();
  moveHistory.undoList[moveHistory.undoCount] = move;
  core::drawCells(core::applyMove(puzzle, column, row, moveCode));
}

void undoMove() {
  puzzle.gameState.modified = true;
  core::resumeClock();
  const MoveRecord move = moveHistory.undoList[moveHistory.undoCount];
  moveHistory.redoList[++moveHistory.redoCount] = move;
  core::drawCells(core::applyMove(puzzle, move.column, move.row, core::inverseMove(move.moveCode)));
  platform::playEffect(SoundEffect::UndoSweep);
  --moveHistory.undoCount;
  --puzzle.gameState.moveCount;
  drawCounters();
}

void redoMove() {
  puzzle.gameState.modified = true;
  const MoveRecord move = moveHistory.redoList[moveHistory.redoCount];
  recordMove(move.column, move.row, move.moveCode);
  platform::playEffect(SoundEffect::RedoSweep);
  drawCounters();
}

void undoAll() { repeatSteps(moveHistory.undoCount, undoMove); }

void redoAll() { repeatSteps(moveHistory.redoCount, redoMove); }

}  // namespace play
