// The commands of the editor's menus.
#pragma once

namespace editor {

// The EditCommand of an item of menu m, chosen in a menu or by Alt+X.
void runEditCommand(int m, int command);

}  // namespace editor
