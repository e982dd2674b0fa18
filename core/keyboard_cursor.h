// The keyboard cursor: the arrow that stands in for the pointer in keyboard
// mode, moved in half-cell steps; play and the editor share it.
#pragma once

// Trivial on purpose: the type needs no code of its own.
struct KeyboardCursor {
  float x;
  float y;
  float stepX;
  float stepY;
  bool shown;  // drawn on the screen now
};

extern KeyboardCursor keyboardCursor;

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
