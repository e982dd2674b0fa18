// The menu sets as constant tables, switching between them, and the bar.
#include "shell/menu_sets.h"

#include "core/display_flags.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "ui/floor_division.h"

// Separators take item numbers too, so Exit is item 12. The hot position 10 of "Open Board..."
// picks its d, distinct from the O of "Open..." and the B of "New Board...".
const MenuSet PlayMenuSet{{{
    {"Quarnex", 12,
     {"", "New", "New Board...", "-", "Open...", "Open Board...", "-", "Save",
      "Save As...", "-", "Edit Board", "-", "Exit"},
     {0, 1, 5, 0, 1, 10, 0, 1, 6, 0, 1, 0, 2}},
    {"Move", 5,
     {"", "Undo", "Redo", "-", "Undo All", "Redo All"},
     {0, 1, 1, 0, 6, 3}},
    {"Options", 6,
     {"", "Sound", "-", "Preferences...", "-", "Keyboard", "Mouse"},
     {0, 1, 0, 1, 0, 1, 1}},
    {"Help", 3,
     {"", "High Score", "-", "Help"},
     {0, 6, 0, 1}},
}}};

const MenuSet EditMenuSet{{{
    {"Edit", 12,
     {"", "New", "-", "Open...", "-", "Save", "Save As...", "-", "Play", "-",
      "Cancel", "-", "Exit"},
     {0, 1, 0, 1, 0, 1, 6, 0, 1, 0, 1, 0, 2}},
    {"Board", 7,
     {"", "Flip Horizontal", "Flip Vertical", "-", "Move Left", "Move Right",
      "Move Up", "Move Down "},
     {0, 6, 6, 0, 6, 6, 6, 6}},
    {"Grid", 2,
     {"", "Hex", "Square"},
     {0, 1, 1}},
    {"Help", 1,
     {"", "Help"},
     {0, 1}},
}}};

MenuSetState menuSetState;

// Changes the kind and voidVisible together but draws nothing; the bar on screen stays until
// drawMenuBar runs.
void loadMenuSet(MenuSetKind kind) {
  menuSetState.loadedKind = kind;
  voidVisible = kind == MenuSetKind::Edit ? 1 : 0;
}

MenuSetKind loadedMenuSetKind() { return menuSetState.loadedKind; }

const MenuSet& loadedMenuSet() {
  return menuSetState.loadedKind == MenuSetKind::Edit ? EditMenuSet : PlayMenuSet;
}

void drawMenuBar() {
  for (int m = 1; m <= MenusPerSet; ++m) {
    locateText(5, 12 * m);
    printText(loadedMenuSet().menu(m).title, false);
    // Text column 12 * m starts at pixel 96 * m - 8, so the first title's underline runs from 87
    // to 94.
    drawLine(96 * m - 9, 77, 96 * m - 2, 77, CurrentColor);
  }
  // Xor means a second draw over the same icon erases it.
  putSprite(45, 65, MenuIcon, RasterOp::Xor);
}

bool inMenuBarZone(int x, int y) { return y > 60 && y < 80 && x > 40 && x < 470; }

// Title 1 takes x from 66 to 161; from 450 the result is 5, which openMenu ignores.
int menuNumberAt(int x) { return floorDivide(x + 30, 96); }

void resetMenuSets() { loadMenuSet(MenuSetKind::Play); }
