// The choosing half of a pull-down menu, apart from running the command, so
// the choice itself can be looked at.
#pragma once

struct MenuChoice {
  // The menu the choice was made in; 0 when the player went on to the about
  // box, and anything outside 0..4 when he went on to no menu at all.
  int menu = 0;
  int item = 0;  // 0: nothing chosen (a separator may be chosen by a click)
};

// Shows menu m (1..4), lets the player choose, walking to neighbouring
// menus as he asks, and closes the menu again, leaving the screen as it
// was. Runs nothing.
MenuChoice chooseFromMenu(int m);
