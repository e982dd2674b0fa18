// A pull-down menu: drawn over the screen below its title, with grey items
// and check marks showing what the commands would do, then a choice by
// arrows, hot letters, Enter or the pointer. The screen under the menu is
// put back before any command runs, so a command starts from the screen
// the menu was opened on.
#include "ui/pull_down_menu.h"

#include <string>
#include <string_view>

#include "platform/floor_division.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/alt_keys.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"
#include "ui/dialog_waits.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"

ImageBlock highlightBar;

namespace ui {

void resetHighlightBar() { highlightBar = ImageBlock{}; }

namespace {

constexpr int MenuTop = 84;
constexpr int MenuWidth = 140;
constexpr char CheckMark = '\xFB';  // character 251

int leftEdge(int m) { return 96 * m - 28; }
int bottomEdge(int itemCount) { return 16 * itemCount + 104; }
int itemTop(int i) { return 16 * i + 80; }

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

MenuItemLook itemLook(int m, const MenuItem& row) {
  const MenuSet& set = loadedMenuSet();
  return set.itemLook ? set.itemLook(m, row.command) : MenuItemLook{};
}

void drawItem(int m, const MenuTable& table, int i) {
  const int x0 = leftEdge(m);
  if (table.isSeparator(i)) {
    platform::drawLine(x0, 16 * i + 86, x0 + MenuWidth - 1, 16 * i + 86, CurrentColor);
    return;
  }
  const MenuItemLook look = itemLook(m, table.item(i));
  platform::locateText(i + 6, 12 * m);
  if (look.grey) platform::setTextColor(GreyText);
  if (look.checked) {
    platform::locateText(i + 6, 12 * m - 2);
    platform::printText(std::string{CheckMark, ' '}, false);
  }
  platform::printText(table.item(i).text, false);
  // One pixel left of the hot letter's cell, as the buttons underline theirs.
  const int h = table.hotPosition(i);
  platform::drawLine(x0 + 8 * h + 11, 16 * i + 93, x0 + 8 * h + 18, 16 * i + 93, CurrentColor);
  platform::setTextColor(NormalText);
}

void showMenu(int m, const MenuTable& table) {
  const int x0 = leftEdge(m);
  const int yb = bottomEdge(table.itemCount());
  saveDialogArea(x0 - 1, MenuTop - 1, x0 + MenuWidth + 2, yb + 1);
  platform::fillBox(x0, MenuTop, x0 + MenuWidth, yb, 0);
  drawBevel(x0, MenuTop, x0 + MenuWidth, yb);
  for (int i = 1; i <= table.itemCount(); ++i) drawItem(m, table, i);
}

void closeMenu(int m) { restoreDialogArea(leftEdge(m) - 1, MenuTop - 1); }

// Put once it inverts the row, put again it restores it.
void toggleHighlight(int m, int i) {
  platform::putImage(leftEdge(m) + 1, itemTop(i), highlightBar, RasterOp::Xor);
}

// Up and Down wrap round the ends and step over a separator.
int itemAbove(const MenuTable& table, int c) {
  c = c - 1 < 1 ? table.itemCount() : c - 1;
  if (table.isSeparator(c)) --c;
  return c;
}

int itemBelow(const MenuTable& table, int c) {
  c = c + 1 > table.itemCount() ? 1 : c + 1;
  if (table.isSeparator(c)) ++c;
  return c;
}

// Enter takes the highlighted item; any other key the first item whose hot
// letter it is; 0 when none.
int itemForKey(const MenuTable& table, int c, char key) {
  if (key == ControlKey::Enter) return c;
  for (int i = 1; i <= table.itemCount(); ++i) {
    if (table.hotPosition(i) == 0) continue;
    if (upperAscii(table.item(i).hotLetter) == upperAscii(key)) return i;
  }
  return 0;
}

// The press decides: where the button went down is what counts, wherever
// it is released.
MenuChoice choiceByPointer(int m, const MenuTable& table, int c) {
  const int x = platform::mouseStatus(1);
  const int y = platform::mouseStatus(2);
  const int k = platform::floorDivide(y - 82, 16);
  const int x0 = leftEdge(m);
  const bool onItem = x0 < x && x < x0 + MenuWidth && k >= 1 && k <= table.itemCount();
  toggleHighlight(m, c);
  if (onItem) toggleHighlight(m, k);
  waitButtonRelease();
  closeMenu(m);
  if (inMenuBarZone(x, y) && menuNumberAt(x) != m) return {menuNumberAt(x), 0};
  if (onItem) return {m, k};
  return {m, 0};
}

MenuChoice chooseItem(int m, const MenuTable& table) {
  int c = 1;
  for (;;) {
    toggleHighlight(m, c);
    std::string key = translateAltKey(waitKeyOrButton());
    platform::mouseHide();
    if (key.empty()) return choiceByPointer(m, table, c);
    if (key.size() == 2) {
      const int scan = static_cast<unsigned char>(key[1]);
      if (scan == ScanCode::Up || scan == ScanCode::Down) {
        toggleHighlight(m, c);
        c = scan == ScanCode::Up ? itemAbove(table, c) : itemBelow(table, c);
        continue;
      }
      if (scan == ScanCode::Left || scan == ScanCode::Right) {
        closeMenu(m);
        return {scan == ScanCode::Left ? m - 1 : m + 1, 0};
      }
      // Any other extended key acts as the character of its scan code.
      key = std::string(1, static_cast<char>(scan));
    }
    closeMenu(m);
    return {m, itemForKey(table, c, key[0])};
  }
}

void runChosen(int m, int item) {
  const MenuSet& set = loadedMenuSet();
  if (set.runCommand) set.runCommand(m, set.menu(m).item(item).command);
}

}  // namespace

// Moving to a neighbouring menu loops here rather than nesting a call per
// step, so a player can walk along the bar for as long as he likes.
MenuChoice chooseFromMenu(int m) {
  for (;;) {
    const MenuTable& table = loadedMenuSet().menu(m);
    platform::mouseHide();
    showMenu(m, table);
    const MenuChoice choice = chooseItem(m, table);
    if (choice.menu == m || choice.menu < 1 || choice.menu > MenusPerSet) return choice;
    m = choice.menu;
  }
}

void pullDownMenu(int m) {
  if (m < 1 || m > MenusPerSet) return;
  const MenuChoice choice = chooseFromMenu(m);
  if (choice.item == 0) {
    // Left of the first menu is the icon menu; right of the last, nothing.
    if (choice.menu < 1 || choice.menu > MenusPerSet) openMenu(choice.menu);
    return;
  }
  // A separator can only be chosen by a click. It goes to the dispatcher
  // like any item: no command has its number, but the editor's Board menu
  // marks the board changed and redraws it before it looks at the item.
  runChosen(choice.menu, choice.item);
}

}  // namespace ui
