// The commands of the editor's menus.
#pragma once

// Item `item` of menu m of the edit set, chosen in a pull-down menu.
void runEditCommand(int m, int item);
