// The keyboard cursor's place and steps. Half a cell a step, so the arrow
// can rest in either half of a two-way handle and pick its direction.
#include "core/keyboard_cursor.h"

#include <cmath>

#include "core/board.h"
#include "platform/pointer.h"

namespace {
constexpr float StartX = 243.0f;
constexpr float StartY = 249.0f;
constexpr float StepX = 18.0f;
constexpr float HexagonalStepY = 16.0f;
constexpr float SquareStepY = 17.5f;

// lrint rounds in the default mode, which sends a half to the even neighbour.
int roundHalfEven(float value) { return static_cast<int>(std::lrint(value)); }
}  // namespace

KeyboardCursor keyboardCursor = {StartX, StartY, StepX, SquareStepY, false};

void resetKeyboardCursor() {
  keyboardCursor = {StartX, StartY, StepX, hexagonalGrid() ? HexagonalStepY : SquareStepY, false};
}

int keyboardCursorX() { return roundHalfEven(keyboardCursor.x); }
int keyboardCursorY() { return roundHalfEven(keyboardCursor.y); }

void showKeyboardCursor() {
  if (keyboardMode != 1 || keyboardCursor.shown) return;
  showCursor(keyboardCursorX(), keyboardCursorY());
  keyboardCursor.shown = true;
}

void removeKeyboardCursor() {
  if (!keyboardCursor.shown || keyboardMode != 1) return;
  hideCursor();
  keyboardCursor.shown = false;
}
