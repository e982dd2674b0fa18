// The one dialog kit state of the program.
#include "ui/dialog_kit_state.h"

DialogKitState dialogKit;

namespace ui {

void resetDialogKit() { dialogKit = DialogKitState{}; }

}  // namespace ui
