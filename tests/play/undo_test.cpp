// Undo and redo: what an undo and a redo put back, when the redo list
// survives a player's move, the overflow at the 501st move, Undo All and
// Redo All stopped by a press, and the clock after undoing a solution.
#include <string>
#include <vector>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/moves.h"
#include "core/undo_lists.h"
#include "platform/clock_random.h"
#include "platform/host.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "platform/sound_queue.h"
#include "play/game_flow.h"
#include "play/play_input.h"
#include "play/play_screen.h"
#include "play/undo.h"
#include "tests/core/board_fixture.h"
#include "tests/play/play_fixture.h"
#include "tests/screen_text.h"

namespace {

using PlayUndo = PlayTest;

constexpr int HandleColumn = 5, HandleRow = 5;

// The plus target on the screen, solved, as newGame leaves it before the
// shuffle.
void startPlus(int handleCode) {
  makePlusTarget(handleCode);
  core::startFromTarget(puzzle);
  play::drawPlayScreen();
}

void move(int moveCode) { play::recordMove(HandleColumn, HandleRow, moveCode); }

MoveRecord record(int moveCode) {
  return {HandleColumn, HandleRow, static_cast<std::int16_t>(moveCode)};
}

struct Snapshot {
  BoardGrid board;
  int correct, moves, undos, redos;
};

Snapshot snapshot() {
  Snapshot s{};
  s.board = puzzle.board;
  s.correct = puzzle.gameState.correctCount;
  s.moves = puzzle.gameState.moveCount;
  s.undos = moveHistory.undoCount;
  s.redos = moveHistory.redoCount;
  return s;
}

void expectSame(const Snapshot& a, const Snapshot& b, int code) {
  EXPECT_TRUE(a.board == b.board) << code;
  EXPECT_EQ(a.correct, b.correct) << code;
  EXPECT_EQ(a.moves, b.moves) << code;
  EXPECT_EQ(a.undos, b.undos) << code;
  EXPECT_EQ(a.redos, b.redos) << code;
}

TEST_F(PlayUndo, UndoThenRedoPutsEverythingBack) {
  const struct {
    int handle;
    std::vector<int> moves;
  } cases[] = {{9, {10, 10, 11, 10}}, {12, {13, 14, 14}}, {15, {16, 17, 16}}};
  for (const auto& c : cases) {
    reset();
    startPlus(c.handle);
    for (int m : c.moves) move(m);
    const Snapshot before = snapshot();
    play::undoMove();
    EXPECT_EQ(puzzle.gameState.moveCount, before.moves - 1);
    EXPECT_EQ(moveHistory.redoCount, 1);
    EXPECT_EQ(puzzle.gameState.correctCount, recountCorrect());
    play::redoMove();
    expectSame(snapshot(), before, c.handle);
    for (int column = 4; column <= 6; ++column)
      EXPECT_TRUE(cellShows(column, 5, puzzle.board[5][column])) << c.handle;
    EXPECT_EQ(screenTextAt(18, 65, 5), "   " + std::to_string(before.moves) + " ");
  }
}

TEST_F(PlayUndo, TheRedoListStaysOnlyWhileThePlayerRepeatsItsTopMove) {
  // Two turns clockwise, both undone: the redo list offers clockwise next.
  const struct {
    int dx;  // where in the two-way handle's tile the player clicks
    int redoLeft;
  } cases[] = {{20, 1}, {10, 0}};  // right half clockwise, left half the other way
  for (const auto& c : cases) {
    reset();
    startPlus(9);
    puzzle.gameState.solvedOnce = puzzle.gameState.solvedNow = true;  // no announcements
    move(10);
    move(10);
    play::undoMove();
    play::undoMove();
    const PixelPoint p = pointInCell(HandleColumn, HandleRow, c.dx, 16);
    play::resolveClick(p.x, p.y);
    EXPECT_EQ(moveHistory.redoCount, c.redoLeft) << c.dx;
    EXPECT_EQ(moveHistory.undoCount, 1) << c.dx;
    EXPECT_EQ(puzzle.gameState.moveCount, 1) << c.dx;
  }
}

TEST_F(PlayUndo, AnyOtherMoveEmptiesTheRedoList) {
  startPlus(9);
  move(10);
  move(11);
  play::undoMove();
  play::undoMove();  // the redo list: 11 below, 10 on top
  move(11);
  EXPECT_EQ(moveHistory.redoCount, 0);
}

int patternCode(int i) { return i % 7 == 0 ? 11 : 10; }

TEST_F(PlayUndo, The501stMoveSaysTheListIsFullAndKeepsTheLast101) {
  // While the message waits, nothing of the move is made yet.
  Snapshot atMessage{};
  ScriptedOptions options;
  options.onShot = [&atMessage](const ScriptCommand&) { atMessage = snapshot(); };
  reset(options);
  startPlus(9);
  for (int i = 1; i <= 500; ++i) move(patternCode(i));
  EXPECT_EQ(moveHistory.undoCount, 500);
  const Snapshot before = snapshot();
  scripted::scriptedLoad("dump full.att\nshot full\nkey x\n");
  move(patternCode(501));
  EXPECT_TRUE(dumpShows("full.att", "Undo list is full."));
  expectSame(atMessage, before, 501);
  EXPECT_EQ(moveHistory.undoCount, 101);
  EXPECT_EQ(puzzle.gameState.moveCount, 501);
  for (int j = 1; j <= 101; ++j)
    ASSERT_EQ(moveHistory.undoList[j], record(patternCode(400 + j))) << j;

  play::undoAll();
  EXPECT_EQ(moveHistory.undoCount, 0);
  EXPECT_EQ(moveHistory.redoCount, 101);
  EXPECT_EQ(puzzle.gameState.moveCount, 400);
}

// What a rescue written while "Undo list is full." waits would hold: the
// game before the 501st move, with 500 records, which its file can hold.
Snapshot atTheHide;
bool modifiedAtTheHide;

TEST_F(PlayUndo, TheGameIsWholeWhileTheFullListIsSaid) {
  startPlus(9);
  for (int i = 1; i <= 500; ++i) move(patternCode(i));
  puzzle.gameState.modified = false;  // as if just opened from its file
  const Snapshot before = snapshot();
  host::setKeepHandler([] {
    atTheHide = snapshot();
    modifiedAtTheHide = puzzle.gameState.modified;
  });
  scripted::scriptedLoad("hide\ndump full.att\nkey x\n");
  move(patternCode(501));
  EXPECT_TRUE(dumpShows("full.att", "Undo list is full."));
  expectSame(atTheHide, before, 501);
  EXPECT_FALSE(modifiedAtTheHide);
  EXPECT_EQ(moveHistory.undoCount, 101);
  EXPECT_TRUE(puzzle.gameState.modified);
}

TEST_F(PlayUndo, UndoAllAndRedoAllStopAtAPressAndReturnAfterItsRelease) {
  const struct {
    const char* name;
    void (*command)();
    const int* count;
  } cases[] = {{"undo all", play::undoAll, &moveHistory.undoCount},
               {"redo all", play::redoAll, &moveHistory.redoCount}};
  for (const auto& c : cases) {
    reset();
    startPlus(9);
    for (int i = 0; i < 5; ++i) move(10);
    if (c.command == play::redoAll) {
      for (int i = 0; i < 5; ++i) play::undoMove();
    }
    soundModel.soundOn = 1;
    platform::takeSoundLog();
    scripted::scriptedLoad("press 300 450\nrelease 300 450\n");
    c.command();
    EXPECT_EQ(*c.count, 4) << c.name;  // one step, then the press between steps
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << c.name;
    EXPECT_EQ(pointerModel.pointer.buttons, 0) << c.name;
    EXPECT_EQ(soundModel.soundOn, 1) << c.name;
    EXPECT_TRUE(platform::takeSoundLog().empty()) << c.name;  // the steps were silent
  }
}

TEST_F(PlayUndo, UndoAllShowsEveryStepAtItsPace) {
  startPlus(9);
  for (int i = 0; i < 5; ++i) move(10);
  const double before = scripted::scriptedElapsedSeconds();
  play::undoAll();
  EXPECT_EQ(moveHistory.undoCount, 0);
  EXPECT_NEAR(scripted::scriptedElapsedSeconds() - before, 4 * 0.02, 1e-9);  // between the steps
  for (int column = 4; column <= 6; ++column)
    EXPECT_TRUE(cellShows(column, 5, puzzle.targetBoard[5][column])) << column;
}

TEST_F(PlayUndo, UndoingTheSolutionResumesTheClockFromWhatItShowed) {
  const struct {
    int movesAfterSolution;  // then one undo: solved again with 1, not with 2
    std::string fiveSecondsLater;
  } cases[] = {{1, "00 : 30"}, {2, "00 : 35"}};
  for (const auto& c : cases) {
    reset();
    startPlus(10);
    puzzle.gameState.solvedOnce = true;  // announced already
    puzzle.gameState.bestMoveCount = 0;
    puzzle.gameState.clock.startTime = platform::timerSeconds();
    host::sleep(30);
    puzzle.gameState.clock.clockNow = platform::timerSeconds();
    play::checkSolved();  // the clock stops at 00 : 30
    ASSERT_TRUE(puzzle.gameState.solvedNow);
    host::sleep(100);
    for (int i = 0; i < c.movesAfterSolution; ++i) move(10);
    play::undoMove();
    EXPECT_FALSE(puzzle.gameState.solvedNow);
    play::checkSolved();
    EXPECT_EQ(screenTextAt(24, 65, 7), "00 : 30") << c.movesAfterSolution;
    host::sleep(5);
    play::checkSolved();
    EXPECT_EQ(screenTextAt(24, 65, 7), c.fiveSecondsLater) << c.movesAfterSolution;
  }
}

}  // namespace
