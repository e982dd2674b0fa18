// The editor's menu set: the menus of the Editing state and loading them.
#pragma once

#include "ui/menu_bar.h"

extern const MenuSet EditMenuSet;

// Makes the edit set the loaded one; void cells are then drawn.
void loadEditMenuSet();
