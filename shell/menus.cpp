// Where a menu number leads: the about box, one of the four pull-down menus,
// or nowhere (the strip of the bar right of the last title).
#include "shell/menus.h"

#include "shell/about_box.h"
#include "shell/menu_sets.h"

ImageBlock HighlightBar;

void openMenu(int m) {
  if (m == 0) {
    showAboutBox();
  } else if (m >= 1 && m <= MenusPerSet) {
    pullDownMenu(m);
  }
}
