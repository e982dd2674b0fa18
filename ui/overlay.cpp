// Keeping and putting back what an overlay covers.
#include "ui/overlay.h"

#include "platform/pointer.h"
#include "platform/screen.h"

namespace ui {

CoveredLoop keepCoveredLoop(const ScreenBox& box) {
  return {box,
          platform::getImage(box.left, box.top, box.right, box.bottom),
          dialogKit,
          keyboardModel,
          screen.cursorRow,
          screen.cursorColumn,
          screen.textColor,
          pointerModel.pointer.shown};
}

void putCoveredLoopBack(const CoveredLoop& loop) {
  // Hidden first, so that the pointer is not showing while the pixels are replaced.
  platform::mouseHide();
  platform::putImage(loop.box.left, loop.box.top, loop.pixels, RasterOp::Pset);
  // This includes the save buffer, so a dialog open underneath can still put back the screen it
  // covers.
  dialogKit = loop.dialogKit;
  // Replaced whole, so keys left over from the overlay do not reach the loop.
  keyboardModel = loop.keys;
  platform::locateText(loop.cursorRow, loop.cursorColumn);
  platform::setTextColor(loop.textColor);
  if (loop.pointerShown) platform::mouseShow();
}

}  // namespace ui
