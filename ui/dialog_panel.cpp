// The dialogs' panel: the black box and its bevel, and the save area
// around it.
#include "ui/dialog_panel.h"

#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"

namespace ui {

void drawDialogPanel(const ScreenBox& box) {
  platform::fillBox(box.left, box.top, box.right, box.bottom, 0);
  drawBevel(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
}

void saveDialogArea(const ScreenBox& box) {
  saveDialogArea(box.left, box.top, box.right, box.bottom);
}

void restoreDialogArea(const ScreenBox& box) { restoreDialogArea(box.left, box.top); }

}  // namespace ui
