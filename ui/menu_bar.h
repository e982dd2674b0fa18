// A menu set (four menus of items behind the titles of the bar), the set
// that is loaded, the menu bar drawn from it, and the bar's click zone. The
// set brings from the game how its items look and what they run; opening
// and choosing in a menu live in ui/menus and ui/pull_down_menu.
#pragma once

#include <array>
#include <string_view>

constexpr int MenusPerSet = 4;
constexpr int MaxMenuItems = 12;

struct MenuTable {
  std::string_view title;
  int itemCount = 0;
  // 1-based, entry 0 unused: an item text, or "-" for a separator.
  std::array<std::string_view, MaxMenuItems + 1> items{};
  // 1-based position of each item's hot letter; 0 for separators.
  std::array<int, MaxMenuItems + 1> hotPositions{};
};

// How an item is drawn when its menu opens.
struct MenuItemLook {
  bool grey = false;
  bool checked = false;
};

struct MenuSet {
  std::array<MenuTable, MenusPerSet> menus;  // menus 1..4 at 0..3
  // Item i of menu m as it stands now.
  MenuItemLook (*itemLook)(int m, int i) = nullptr;
  // Item `item` of menu m, chosen in a pull-down menu.
  void (*runCommand)(int m, int item) = nullptr;
  // Menu 0, the icon left of the first title.
  void (*openIcon)() = nullptr;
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

void loadMenuSet(const MenuSet& set);
const MenuSet& loadedMenuSet();

// The titles at text row 5, each first letter underlined, and the MenuIcon.
void drawMenuBar();

// 60 < y < 80 and 40 < x < 470.
bool inMenuBarZone(int x, int y);
// floorDivide(x + 30, 96): 0 the icon, 1..4 a title, 5 nothing.
int menuNumberAt(int x);
