// A menu set (four menus of items behind the titles of the bar), the set
// that is loaded, the menu bar drawn from it, and the bar's click zone. The
// set brings from the game how its items look and what they run; opening
// and choosing in a menu live in ui/menus and ui/pull_down_menu.
#pragma once

#include <array>
#include <string_view>

#include <span>

constexpr int MenusPerSet = 4;

// One row of a menu: its text ("-" for a separator), the letter that is
// underlined and chooses it (its first occurrence in the text; 0 for a
// separator), and the command the set's runner is given for it (0 none).
struct MenuItem {
  std::string_view text;
  char hotLetter = 0;
  int command = 0;
};

constexpr MenuItem MenuSeparator{"-", 0, 0};

struct MenuTable {
  std::string_view title;
  std::span<const MenuItem> rows;

  constexpr int itemCount() const { return static_cast<int>(rows.size()); }
  // Items are numbered from 1, top to bottom, as the menu's rows on screen.
  constexpr const MenuItem& item(int i) const { return rows[i - 1]; }
  constexpr bool isSeparator(int i) const { return item(i).text == "-"; }
  // Where the hot letter stands in the text, from 1; 0 when it is not there.
  constexpr int hotPosition(int i) const {
    const MenuItem& row = item(i);
    if (row.hotLetter == 0) return 0;
    const auto at = row.text.find(row.hotLetter);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
  }
};

// How an item is drawn when its menu opens.
struct MenuItemLook {
  bool grey = false;
  bool checked = false;
};

struct MenuSet {
  std::array<MenuTable, MenusPerSet> menus;  // menus 1..4 at 0..3
  // How the item with this command in menu m stands now.
  MenuItemLook (*itemLook)(int m, int command) = nullptr;
  // The command of the item chosen in menu m (0 for a separator, which a
  // click can choose).
  void (*runCommand)(int m, int command) = nullptr;
  // Menu 0, the icon left of the first title.
  void (*openIcon)() = nullptr;
  // Void cells are drawn on the screens of this set (the editor's).
  bool voidVisible = false;
  // Menu m, 1..4.
  constexpr const MenuTable& menu(int m) const { return menus[m - 1]; }
};

// The set the bar and the menus show; none until the first load, and until
// then they show a set without titles, items or commands.
struct MenuBarState {
  const MenuSet* loadedSet = nullptr;
  bool operator==(const MenuBarState&) const = default;
};

extern MenuBarState menuBarState;

namespace ui {

void loadMenuSet(const MenuSet& set);
const MenuSet& loadedMenuSet();

// The titles at text row 5, each first letter underlined, and the MenuIcon.
void drawMenuBar();

// 60 < y < 80 and 40 < x < 470.
bool inMenuBarZone(int x, int y);
// floorDivide(x + 30, 96): 0 the icon, 1..4 a title, 5 nothing.
int menuNumberAt(int x);

}  // namespace ui
