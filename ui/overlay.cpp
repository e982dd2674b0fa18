// Keeping and putting back what an overlay covers.
#include "ui/overlay.h"

#include "platform/pointer.h"
#include "platform/screen.h"

CoveredLoop keepCoveredLoop(const ScreenBox& box) {
  return {box,
          getImage(box.left, box.top, box.right, box.bottom),
          dialogKit,
          keyboardModel,
          screen.cursorRow,
          screen.cursorColumn,
          screen.textColor,
          pointerModel.pointer.shown};
}

void putCoveredLoopBack(const CoveredLoop& loop) {
  mouseHide();
  putImage(loop.box.left, loop.box.top, loop.pixels, RasterOp::Pset);
  dialogKit = loop.dialogKit;
  keyboardModel = loop.keys;
  locateText(loop.cursorRow, loop.cursorColumn);
  setTextColor(loop.textColor);
  if (loop.pointerShown) mouseShow();
}
