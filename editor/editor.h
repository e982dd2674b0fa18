// The board editor.
#pragma once

// The Editing state: runs the editor loop until a command leaves it.
void enterEditor();

// Item `item` of menu m of the edit set, chosen in a pull-down menu.
void runEditCommand(int m, int item);
