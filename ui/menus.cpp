// Where a menu number leads: the loaded set's icon menu (the about box),
// one of the four pull-down menus, or nowhere (the strip of the bar right of
// the last title); and the Alt keys of the play loop and the editor that
// open them.
#include "ui/menus.h"

#include "ui/menu_bar.h"
#include "ui/pull_down_menu.h"

namespace ui {

void openMenu(int m) {
  if (m == 0) {
    if (loadedMenuSet().openIcon) loadedMenuSet().openIcon();
  } else if (m >= 1 && m <= MenusPerSet) {
    pullDownMenu(m);
  }
}

bool openMenuForKey(const std::string& key, std::span<const MenuKey> keys) {
  if (key.size() != 2) return false;
  const int scan = static_cast<unsigned char>(key[1]);
  for (const MenuKey& k : keys) {
    if (k.scanCode == scan) {
      openMenu(k.menu);
      return true;
    }
  }
  return false;
}

}  // namespace ui
