// The keyboard cursor: the arrow that stands in for the pointer in keyboard
// mode, moved in half-cell steps; play and the editor share it.
#pragma once

// The start-up values are those of a square grid.
struct KeyboardCursor {
  float x = 243.0f;
  float y = 249.0f;
  float stepX = 18.0f;
  float stepY = 17.5f;  // 16 on hexagonal grids
  bool shown = false;   // drawn on the screen now
  bool operator==(const KeyboardCursor&) const = default;
};

extern KeyboardCursor keyboardCursor;

namespace play {

// The position and steps the play and editor screens start with, for the
// current grid kind; not shown. Also the start-up values (tests).
void resetKeyboardCursor();

// The integer point the cursor stands for: x and y rounded, halves to even.
int keyboardCursorX();
int keyboardCursorY();

// Draw it (keyboard mode, not yet shown) and take it away again (keyboard
// mode, shown), keeping `shown` in step.
void showKeyboardCursor();
void removeKeyboardCursor();

}  // namespace play
