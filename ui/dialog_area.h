// The one buffer the menus, the message box, the save question's callers
// and the name entries keep the covered screen in (DialogSaveBuffer, in
// ui/dialog_kit_state.h).
#pragma once

#include "platform/image_block.h"

// Sized for the largest rectangle saved, 301 x 117.
constexpr int DialogSaveWidth = 301;
constexpr int DialogSaveHeight = 117;
namespace ui {

void saveDialogArea(int x1, int y1, int x2, int y2);
void restoreDialogArea(int x, int y);

}  // namespace ui
