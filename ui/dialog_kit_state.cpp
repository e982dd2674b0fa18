// The one dialog kit state of the program.
#include "ui/dialog_kit_state.h"

DialogKitState dialogKit;

void resetDialogKit() { dialogKit = DialogKitState{}; }
