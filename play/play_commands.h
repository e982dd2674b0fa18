// The commands of the play set's menus.
#pragma once

namespace play {

// The PlayCommand of an item of menu m, chosen in a menu or by a shortcut.
void runPlayCommand(int m, int command);

}  // namespace play
