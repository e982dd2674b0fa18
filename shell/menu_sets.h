// The two menu sets (play and editor), the one that is loaded, the menu bar
// drawn from it, and the bar's click zone. Opening and choosing in a menu
// live in shell/menus.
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

struct MenuSet {
  std::array<MenuTable, MenusPerSet> menus;  // menus 1..4 at 0..3
  // Menu m, 1..4.
  constexpr const MenuTable& menu(int m) const { return menus[m - 1]; }
};

enum class MenuSetKind { Play, Edit };

struct MenuSetState {
  MenuSetKind loadedKind = MenuSetKind::Play;
  bool operator==(const MenuSetState&) const = default;
};

extern MenuSetState menuSetState;

extern const MenuSet PlayMenuSet;
extern const MenuSet EditMenuSet;

// Makes the set active and sets voidVisible (0 play, 1 edit).
void loadMenuSet(MenuSetKind kind);
MenuSetKind loadedMenuSetKind();
const MenuSet& loadedMenuSet();

// The titles at text row 5, each first letter underlined, and the MenuIcon.
void drawMenuBar();

// 60 < y < 80 and 40 < x < 470.
bool inMenuBarZone(int x, int y);
// INT((x + 30) / 96): 0 the icon (about box), 1..4 a title, 5 nothing.
int menuNumberAt(int x);

// Back to the start-up state: the play set loaded, voidVisible 0.
void resetMenuSets();
