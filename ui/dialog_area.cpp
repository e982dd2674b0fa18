// The one buffer the menus and dialogs keep the screen they cover in. It is
// allocated once, big enough for the largest rectangle saved (a dialog of
// 301 x 117), and every user puts its rectangle back before the next is saved.
#include "ui/dialog_area.h"

#include "platform/errors.h"
#include "ui/dialog_kit_state.h"

namespace ui {

void saveDialogArea(int x1, int y1, int x2, int y2) {
  int width = (x2 > x1 ? x2 - x1 : x1 - x2) + 1;
  int height = (y2 > y1 ? y2 - y1 : y1 - y2) + 1;
  // A rectangle the buffer cannot hold would write past its end.
  if (platform::imageBlockWords(width, height) >
      static_cast<int>(dialogKit.dialogSaveBuffer.size())) {
    platform::raiseError(IllegalFunctionCall);
  }
  platform::getImage(x1, y1, x2, y2, dialogKit.dialogSaveBuffer.data());
}

void restoreDialogArea(int x, int y) {
  platform::putImage(x, y, dialogKit.dialogSaveBuffer, RasterOp::Pset);
}

}  // namespace ui
