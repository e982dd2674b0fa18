// Play-mode input: the keyboard cursor's steps, limits and rounding, Space
// and Enter clicking its point, clicks acting where the button is released,
// the gap right of a tile, the menu bar's dead end, and the move sounds.
#include <string>
#include <vector>

#include "core/board.h"
#include "core/undo_lists.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "platform/sound_queue.h"
#include "play/game_flow.h"
#include "play/keyboard_cursor.h"
#include "play/play_input.h"
#include "tests/play/play_fixture.h"

namespace {

using PlayInput = PlayTest;

// These are the values gridKind takes, so a case's kind can be stored there directly.
constexpr int Square = 0, Hexagonal = 1;

// An extended key is two characters, a zero and then the scan code, which tells it from a typed
// character.
std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Keyboard-cursor moves are made on the cursor's own state; no screen needed.
void pressKey(const std::string& key, int times) {
  for (int i = 0; i < times; ++i) play::handleScreenKey(PlayScreenInput, key);
}

struct RangeCase {
  int kind;
  int scanCode;
  // Exact float comparison works here because the steps, 18, 17.5 and 16, and their sums have
  // exact binary forms.
  float x, y;  // where 30 presses leave the cursor
};

TEST_F(PlayInput, TheCursorStopsAtTheEdgesOfTheBoardWell) {
  // From (243, 249) a step is 18 across, and 17.5 down on the square grid or 16 on the hexagonal
  // one. Square Up stops after nine steps, 249 - 157.5 = 91.5; hexagonal Up after ten, 249 - 160 =
  // 89. Home shows that the axes stop separately: x reaches 81 after nine steps, and y still takes
  // a tenth to 89.
  const RangeCase cases[] = {
      {Square, ScanCode::Left, 81, 249},   {Square, ScanCode::Right, 387, 249},
      {Square, ScanCode::Up, 243, 91.5f},  {Square, ScanCode::Down, 243, 389},
      {Hexagonal, ScanCode::Up, 243, 89},  {Hexagonal, ScanCode::Down, 243, 393},
      {Hexagonal, ScanCode::Home, 81, 89}, {Square, ScanCode::PageDown, 387, 389},
  };
  for (const RangeCase& c : cases) {
    // Set before the cursor is reset, because the vertical step depends on the grid kind.
    puzzle.gridKind = static_cast<std::int16_t>(c.kind);
    play::resetKeyboardCursor();
    pointerModel.keyboardMode = 1;
    pressKey(extended(c.scanCode), 30);
    EXPECT_EQ(keyboardCursor.x, c.x) << c.kind << " key " << c.scanCode;
    EXPECT_EQ(keyboardCursor.y, c.y) << c.kind << " key " << c.scanCode;
  }
}

// One step up gives 249 - 17.5 = 231.5, which rounds up to 232; two steps down from there give
// 266.5, which rounds down to 266. Both halves are needed: rounding halves up would pass the first
// check and fail the second.
TEST_F(PlayInput, TheCursorPointRoundsHalvesToEven) {
  puzzle.gridKind = Square;
  play::resetKeyboardCursor();
  pointerModel.keyboardMode = 1;
  play::handleScreenKey(PlayScreenInput, extended(ScanCode::Up));
  EXPECT_EQ(keyboardCursor.y, 231.5f);
  EXPECT_EQ(play::keyboardCursorY(), 232);
  play::handleScreenKey(PlayScreenInput, extended(ScanCode::Down));
  play::handleScreenKey(PlayScreenInput, extended(ScanCode::Down));
  EXPECT_EQ(keyboardCursor.y, 266.5f);
  EXPECT_EQ(play::keyboardCursorY(), 266);
}

struct KeyCase {
  std::string key;
  int mode;
  float x, y;
};

TEST_F(PlayInput, KeysAreComparedAsOneCaseSensitiveCharacter) {
  // On the hexagonal grid a diagonal key moves 18 across and 16 down or up, so 7 goes to (225,
  // 233) and 3 to (261, 265). Cases left at (243, 249) are keys that must not move the cursor.
  const KeyCase cases[] = {
      {"K", 1, 225, 249},  // a typed capital K is the Left arrow
      {"k", 1, 243, 249},
      {"7", 1, 225, 233},
      {"3", 1, 261, 265},
      {extended(ScanCode::Left), 0, 243, 249},  // without keyboard mode nothing moves
      {"4", 0, 243, 249},
  };
  for (const KeyCase& c : cases) {
    puzzle.gridKind = Hexagonal;
    play::resetKeyboardCursor();
    pointerModel.keyboardMode = c.mode;
    play::handleScreenKey(PlayScreenInput, c.key);
    EXPECT_EQ(keyboardCursor.x, c.x) << c.key << " mode " << c.mode;
    EXPECT_EQ(keyboardCursor.y, c.y) << c.key << " mode " << c.mode;
  }
}

// A board solved once already, so moves are counted and nothing is
// announced; the play loop draws it on its first pass.
void startSolvedGame() {
  core::startFromTarget(puzzle);
  puzzle.gameState.solvedOnce = puzzle.gameState.solvedNow = true;
}

struct KeyClickCase {
  int kind, column, row, code;
  std::string keys;
  // The code the click resolves to, which differs from the handle's own code: 15 becomes 16 in the
  // lower part of the tile and 17 in the upper.
  int moveCode;
};

TEST_F(PlayInput, SpaceAndEnterClickTheCursorsPoint) {
  const KeyClickCase cases[] = {
      {Square, 5, 5, 15, "key Space\n", 16},          // (243, 249): 25 right, 25 down
      {Square, 5, 5, 15, "key Up\nkey Enter\n", 17},  // (243, 232): 8 down
      {Hexagonal, 7, 5, 24, "key Space\n", 25},       // 25 right, 24 down
      {Hexagonal, 7, 5, 27, "key Space\n", 28},
  };
  for (const KeyClickCase& c : cases) {
    ScriptedOptions noMouse;
    // With no pointer device reset turns keyboard mode on, which Space and Enter need in order to
    // click.
    noMouse.pointerDevicePresent = false;
    reset(noMouse);
    // The handle gets a piece on its left, right, upper and lower side, as in the plus target, but
    // at a place under the cursor's starting point.
    makeTarget(c.kind, {{c.column - 1, c.row, 0},
                        {c.column, c.row, c.code},
                        {c.column + 1, c.row, 1},
                        {c.column, c.row - 1, 2},
                        {c.column, c.row + 1, 3}});
    startSolvedGame();
    // Enters the loop directly, because starting a new game could replace the hand-made target.
    play(c.keys, play::playLoop);
    ASSERT_EQ(moveHistory.undoCount, 1) << c.keys;
    // The undo list counts from 1, so the first move is entry 1.
    EXPECT_EQ(moveHistory.undoList[1],
              (MoveRecord{static_cast<std::int16_t>(c.column), static_cast<std::int16_t>(c.row),
                          static_cast<std::int16_t>(c.moveCode)}))
        << c.keys;
  }
}

struct GapCase {
  // dx and dy count from the tile's corner; the tile itself covers 0 to 31, so 33 to 35 lie beyond
  // it.
  int code, dx, dy, moveCode;
};

TEST_F(PlayInput, AClickInTheGapBesideATileBelongsToThatTile) {
  const GapCase cases[] = {
      {12, 33, 10, 13}, {12, 35, 10, 13},  // right of the tile: its right half
      {15, 10, 33, 16}, {15, 10, 34, 16},  // below it, on the square grid
      {9, 34, 0, 10},
  };
  for (const GapCase& c : cases) {
    // SetUp runs once for the whole test, so each case clears the moves of the one before.
    reset();
    makePlusTarget(c.code);
    startSolvedGame();
    play(clickLine(pointInCell(5, 5, c.dx, c.dy)), play::playLoop);
    ASSERT_EQ(moveHistory.undoCount, 1) << c.code << " at " << c.dx << "," << c.dy;
    EXPECT_EQ(moveHistory.undoList[1].moveCode, c.moveCode);
    EXPECT_EQ(puzzle.gameState.moveCount, 1);
  }
}

struct ReleaseCase {
  const char* name;
  std::string script;
  int mode;
  int moves;
};

TEST_F(PlayInput, AClickActsWhereTheButtonIsReleased) {
  const PixelPoint handle = pointInCell(5, 5);
  const std::string at = std::to_string(handle.x) + " " + std::to_string(handle.y);
  // Row 4 holds just the cell at column 5, so column 4 is left of its extent; row 5 runs from 4 to
  // 6, so column 7 is right of it. The two press and release cases swap the same points, which
  // shows that the release point decides.
  const ReleaseCase cases[] = {
      {"on the handle", "click " + at + "\n", 0, 1},
      {"pressed elsewhere", "press 300 440\nrelease " + at + "\n", 0, 1},
      {"released elsewhere", "press " + at + "\nrelease 300 440\n", 0, 0},
      {"on a piece", clickLine(pointInCell(4, 5)), 0, 0},
      {"left of its row's extent", clickLine(pointInCell(4, 4)), 0, 0},
      {"right of its row's extent", clickLine(pointInCell(7, 5)), 0, 0},
      {"the bar right of the titles", "click 460 70\n", 0, 0},
      {"in keyboard mode", "click " + at + "\n", 1, 0},
  };
  for (const ReleaseCase& c : cases) {
    reset();
    makePlusTarget(10);
    startSolvedGame();
    // Must follow reset, which sets the mode from the pointer device.
    pointerModel.keyboardMode = c.mode;
    play(c.script, play::playLoop);
    EXPECT_EQ(puzzle.gameState.moveCount, c.moves) << c.name;
    EXPECT_EQ(moveHistory.undoCount, c.moves) << c.name;
    // Clicks that make no move must still be read, so the script has to be used up in these cases
    // too.
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << c.name;
  }
}

TEST_F(PlayInput, RotationsAndSlidesSoundDifferentTones) {
  const struct {
    int code;
    double frequency;
  } cases[] = {{10, 74}, {11, 74}, {13, 37}, {17, 37}};
  for (const auto& c : cases) {
    reset();
    makePlusTarget(c.code);
    startSolvedGame();
    // Set after reset, which puts the sound switch back to its start-up value.
    soundModel.soundOn = 1;
    play(clickLine(pointInCell(5, 5)), play::playLoop);
    const std::vector<QueuedSound> sounds = platform::takeSoundLog();
    // One move queues exactly one sound, so the first entry is the move's tone.
    ASSERT_EQ(sounds.size(), 1u) << c.code;
    EXPECT_EQ(sounds[0].frequency, c.frequency) << c.code;
  }
}

TEST_F(PlayInput, WithSoundOffAMoveIsSilent) {
  makePlusTarget(10);
  startSolvedGame();
  play(clickLine(pointInCell(5, 5)), play::playLoop);
  // Shows that the click did make a move, so an empty log means silence and not a missed handle.
  EXPECT_EQ(puzzle.gameState.moveCount, 1);
  EXPECT_TRUE(platform::takeSoundLog().empty());
}

}  // namespace
