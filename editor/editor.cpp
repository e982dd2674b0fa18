// The board editor: until it lands, Edit Board goes back to the selection.
#include "editor/editor.h"

#include "platform/control_flow.h"

void enterEditor() { throw StateChange{AppState::BoardSelection}; }
void runEditCommand(int, int) {}
