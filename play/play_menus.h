// The play menu set: the menus of the Playing state, how their items look
// as the game stands, and loading the set.
#pragma once

#include "ui/menu_bar.h"

extern const MenuSet PlayMenuSet;

// Makes the play set the loaded one; void cells are then hidden.
void loadPlayMenuSet();

// Back to the start-up state: the play set loaded, voidVisible 0.
void resetMenuSets();
