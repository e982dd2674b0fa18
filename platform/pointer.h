// The pointer device and the keyboard cursor that stands in for it. The
// device's pointer is an overlay the host draws (the system cursor), so
// mouseShow and mouseHide only say whether it is visible.
#pragma once

#include "platform/image_block.h"

struct PointerState {
  bool present = false;  // a device was found by mouseReset
  bool shown = false;    // the device pointer is visible
  int x = 0, y = 0;      // 0..639, 0..479
  int buttons = 0;       // 1 left, 2 right, 4 middle
  bool operator==(const PointerState&) const = default;
};

// The screen under the drawn keyboard cursor and the tip it was drawn at.
struct CursorBackground {
  ImageBlock block;
  int x = 0, y = 0;
  bool operator==(const CursorBackground&) const = default;
};

// Everything the pointer subsystem changes as the program runs, in one
// place, `pointerModel`.
struct PointerModel {
  PointerState pointer;
  bool noPointerDevice = false;  // mouseReset found none
  bool keyboardMode = false;     // the keyboard cursor stands in for the pointer
  CursorBackground cursorBackground;
  bool operator==(const PointerModel&) const = default;
};

extern PointerModel pointerModel;

extern ImageBlock CursorArrow;  // 8 x 14
extern ImageBlock CursorMask;   // 11 x 16

namespace platform {

int mouseReset();
void mouseShow();
void mouseHide();
int mouseStatus(int which);  // 1 x, 2 y, otherwise the buttons
void showPointer();
void buildCursorImages();
void showCursor(int x, int y);
void hideCursor();

// Puts the pointer model back to its start-up values.
void resetPointer();

}  // namespace platform
