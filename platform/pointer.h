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
};

extern PointerState pointer;
extern int noPointerDevice;
extern int keyboardMode;

extern ImageBlock CursorArrow;  // 8 x 14
extern ImageBlock CursorMask;   // 11 x 16

int mouseReset();
void mouseShow();
void mouseHide();
int mouseStatus(int which);  // 1 x, 2 y, otherwise the buttons
void showPointer();
void buildCursorImages();
void showCursor(int x, int y);
void hideCursor();

// Resets the pointer model and flags to their start-up values (tests).
void resetPointer();
