// The commands of the play set's menus.
#pragma once

// Item `item` of menu m of the play set, chosen in a menu or by a shortcut.
void runPlayCommand(int m, int item);
