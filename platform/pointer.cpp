// The pointer device and the keyboard cursor. The host writes the device's
// position and buttons into `pointer`; the device pointer itself is the
// host's overlay, so showing and hiding it only flips a flag.
#include "platform/pointer.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/poll.h"
#include "platform/screen.h"

PointerModel pointerModel;

namespace platform {

namespace {

// A mouse with left, right and middle buttons; the callers only tell 0
// (no device) from the rest.
constexpr int DeviceButtonCount = 3;

}  // namespace

int mouseReset() {
  pointerModel.pointer.present = host::pointerDevicePresent();
  pointerModel.pointer.shown = false;
  if (!pointerModel.pointer.present) return 0;
  mouseShow();
  mouseStatus(0);
  return DeviceButtonCount;
}

void mouseShow() {
  if (pointerModel.pointer.present) pointerModel.pointer.shown = true;
}

void mouseHide() {
  if (pointerModel.pointer.present) pointerModel.pointer.shown = false;
}

int mouseStatus(int which) {
  pollHost();
  if (!pointerModel.pointer.present) return 0;
  // The driver keeps the pointer inside the screen whatever the host reports.
  switch (which) {
    case 1: return std::clamp(pointerModel.pointer.x, 0, ScreenWidth - 1);
    case 2: return std::clamp(pointerModel.pointer.y, 0, ScreenHeight - 1);
    default: return pointerModel.pointer.buttons;
  }
}

void showPointer() {
  if (!pointerModel.keyboardMode) mouseShow();
}

// The mask clears the arrow and a one-pixel rim to black, then the arrow is
// ORed in white on top: a white arrow with a black outline on any colour.
void showCursor(int x, int y) {
  CursorBackground& cursorBackground = pointerModel.cursorBackground;
  cursorBackground.block = getImage(x - 1, y - 1, x + 9, y + 14);
  cursorBackground.x = x;
  cursorBackground.y = y;
  putImage(x - 1, y - 1, CursorMask, RasterOp::And);
  putImage(x, y, CursorArrow, RasterOp::Or);
}

void hideCursor() {
  const CursorBackground& cursorBackground = pointerModel.cursorBackground;
  if (cursorBackground.block.empty()) return;  // never drawn
  putImage(cursorBackground.x - 1, cursorBackground.y - 1, cursorBackground.block, RasterOp::Pset);
}

void resetPointer() { pointerModel = PointerModel{}; }

}  // namespace platform
