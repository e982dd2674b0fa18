// The loaded menu set and the bar drawn from it.
#include "ui/menu_bar.h"

#include "platform/floor_division.h"
#include "platform/picture.h"
#include "platform/screen.h"

MenuBarState menuBarState;

namespace ui {

namespace {
constexpr MenuSet NoMenuSet{};
}

// Only the address is kept, so the set must outlive its use by the bar and menus.
void loadMenuSet(const MenuSet& set) { menuBarState.loadedSet = &set; }

const MenuSet& loadedMenuSet() {
  return menuBarState.loadedSet ? *menuBarState.loadedSet : NoMenuSet;
}

void drawMenuBar() {
  for (int m = 1; m <= MenusPerSet; ++m) {
    platform::locateText(5, 12 * m);
    platform::printText(loadedMenuSet().menu(m).title, false);
    platform::drawLine(96 * m - 9, 77, 96 * m - 2, 77, CurrentColor);
  }
  // Xor drawing, so a second call over an uncleared bar takes the icon off again.
  platform::putSprite(45, 65, MenuIcon, RasterOp::Xor);
}

bool inMenuBarZone(int x, int y) { return y > 60 && y < 80 && x > 40 && x < 470; }

// Title 1 takes x from 66 to 161: 96 / 96 and 191 / 96 both give 1.
int menuNumberAt(int x) { return platform::floorDivide(x + 30, 96); }

}  // namespace ui
