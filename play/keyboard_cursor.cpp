// The keyboard cursor's place and steps. Half a cell a step, so the arrow
// can rest in either half of a two-way handle and pick its direction.
#include "play/keyboard_cursor.h"

#include <cmath>

#include "core/board.h"
#include "platform/pointer.h"

namespace play {

namespace {
constexpr float HexagonalStepY = 16.0f;

// lrint rounds in the default mode, which sends a half to the even neighbour.
int roundHalfEven(float value) { return static_cast<int>(std::lrint(value)); }
}  // namespace

}  // namespace play

KeyboardCursor keyboardCursor;

namespace play {

void resetKeyboardCursor() {
  keyboardCursor = KeyboardCursor{};
  if (core::hexagonalGrid()) keyboardCursor.stepY = HexagonalStepY;
}

int keyboardCursorX() { return roundHalfEven(keyboardCursor.x); }
int keyboardCursorY() { return roundHalfEven(keyboardCursor.y); }

void showKeyboardCursor() {
  if (!pointerModel.keyboardMode || keyboardCursor.shown) return;
  platform::showCursor(keyboardCursorX(), keyboardCursorY());
  keyboardCursor.shown = true;
}

void removeKeyboardCursor() {
  if (!keyboardCursor.shown || !pointerModel.keyboardMode) return;
  platform::hideCursor();
  keyboardCursor.shown = false;
}

}  // namespace play
