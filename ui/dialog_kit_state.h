// What the dialog kit changes as the program runs: the button table and the
// dialog save area, in one struct with one reset.
#pragma once

#include <array>

#include "platform/image_block.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"

struct DialogKitState {
  std::array<ButtonEntry, ButtonTableSize> buttonTable{};
  ImageBlock dialogSaveBuffer =
      ImageBlock(platform::imageBlockWords(DialogSaveWidth, DialogSaveHeight), 0);
  bool operator==(const DialogKitState&) const = default;
};

extern DialogKitState dialogKit;

namespace ui {

// Start-up values of the button table and the save buffer.
void resetDialogKit();

}  // namespace ui
