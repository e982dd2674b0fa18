// Choosing in a pull-down menu: arrows, hot letters, Enter and extended
// keys, the pointer's press position, walking to other menus, and the
// screen left as it was when the menu closes.
#include "editor/edit_menus.h"
#include "tests/ui/menus_fixture.h"

namespace {

// A case opens `menu`, runs the script and expects the menu and item it ends on. Menu 0 is the
// about box, 5 is the bar right of the titles, and item 0 means nothing was chosen.
struct ChoiceCase {
  const char* what;
  int menu;
  const char* script;
  int chosenMenu;
  int chosenItem;
};

// GoogleTest finds this by argument-dependent lookup and names the case by its description instead
// of dumping the struct's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

void expectChoices(const ChoiceCase& c, const MenuChoice& choice) {
  EXPECT_EQ(choice.menu, c.chosenMenu) << c.what;
  EXPECT_EQ(choice.item, c.chosenItem) << c.what;
}

class MenuChoiceTest : public MenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MenuChoiceTest, ChoosesAndLeavesTheScreenAsItWas) {
  const ChoiceCase& c = GetParam();
  // The busy screen must be drawn before the copy is taken. On a black screen, a menu that merely
  // cleared its area would pass.
  drawBusyScreen();
  const auto before = screen.pixels;
  // choose also expects the script to be used up, so a menu that closes too early fails even if
  // its result is right.
  expectChoices(c, choose(c.menu, c.script));
  EXPECT_TRUE(screen.pixels == before) << c.what << ": the menu left traces";
  EXPECT_FALSE(pointerModel.pointer.shown) << c.what;
}

const ChoiceCase KeyCases[] = {
    {"Down from New", 1, "key Down\nkey Enter\n", 1, 2},
    {"Down over the separator", 1, "key Down\nkey Down\nkey Enter\n", 1, 4},
    {"Up over the separator", 1, "key Down\nkey Down\nkey Up\nkey Enter\n", 1, 2},
    {"Up from New wraps to Exit", 1, "key Up\nkey Enter\n", 1, 12},
    {"Down from the last wraps to the first", 4, "key Down\nkey Down\nkey Enter\n", 4, 1},
    {"Enter takes the first item", 3, "key Enter\n", 3, 1},
    {"Left from menu 1 is the about box", 1, "key Left\n", 0, 0},
    {"Right from menu 4 is no menu", 4, "key Right\n", 5, 0},
    {"Right to the next menu", 1, "key Right\nkey Enter\n", 2, 1},
    {"Left to the previous menu", 3, "key Left\nkey Down\nkey Enter\n", 2, 2},
    {"a walk along the bar starts each menu at its top", 2,
     "key Down\nkey Right\nkey Left\nkey Enter\n", 2, 1},
    {"d is the hot letter of Open Board...", 1, "type d\n", 1, 5},
    {"x is the hot letter of Exit", 1, "type x\n", 1, 12},
    {"hot letters ignore case", 1, "type S\n", 1, 7},
    {"End acts as O", 1, "key End\n", 1, 4},
    {"A in the Move menu", 2, "type A\n", 2, 4},
    {"D in the Move menu", 2, "type D\n", 2, 5},
    {"Alt+R acts as R", 2, "key Alt+R\n", 2, 2},
    {"Escape chooses nothing", 1, "key Esc\n", 1, 0},
    {"a letter without an item chooses nothing", 1, "type q\n", 1, 0},
    {"Home acts as G, no hot letter", 1, "key Home\n", 1, 0},
};
// In menu 1, Down goes from 1 to 2 and then to 4, as item 3 is a separator. An extended key is a
// zero byte and a scan code, and a code that is a letter acts as that letter: End is 79, "O", and
// Home is 71, "G".
INSTANTIATE_TEST_SUITE_P(Keys, MenuChoiceTest, ::testing::ValuesIn(KeyCases));

// Menu 1 spans x 68..208; its item i lies at y 16i+80..16i+95.
const ChoiceCase PointerCases[] = {
    {"click on an item", 1, "click 100 200\n", 1, 7},
    {"press on an item, release outside", 1, "press 100 120\nmove 600 400\nrelease 600 400\n", 1,
     2},
    {"press outside, release on an item", 1, "press 600 400\nmove 100 120\nrelease 100 120\n", 1,
     0},
    {"a click on a separator is taken as it is", 1, "click 100 131\n", 1, 3},
    {"a click on the box's left edge is outside", 1, "click 68 120\n", 1, 0},
    {"a click on the box's right edge is outside", 1, "click 208 120\n", 1, 0},
    {"a click just inside the right edge", 1, "click 207 120\n", 1, 2},
    {"a click below the last item", 2, "click 200 190\n", 2, 0},
    {"another title switches menus", 1, "click 200 70\nkey Enter\n", 2, 1},
    {"the press on a title counts, not the release", 1,
     "press 300 70\nmove 100 120\nrelease 100 120\nkey Esc\n", 3, 0},
    {"its own title closes the menu", 1, "click 100 70\n", 1, 0},
    {"the icon is the about box", 2, "click 50 70\n", 0, 0},
    {"the bar right of the titles is no menu", 1, "click 460 70\n", 5, 0},
    {"below the bar and outside the menu closes it", 1, "click 600 400\n", 1, 0},
    {"above the bar closes it", 1, "click 100 40\n", 1, 0},
};
// The item is (y - 80) / 16 rounded down: y 200 gives 7, and y 131 gives 3, the separator. In menu
// 2, y 190 would be item 6, past its last item 5, so nothing is chosen. The press alone decides,
// wherever the button is released.
INSTANTIATE_TEST_SUITE_P(Pointer, MenuChoiceTest, ::testing::ValuesIn(PointerCases));

TEST_F(MenuTest, EditSetMenusChooseTheirOwnItems) {
  // chooseFromMenu takes only a menu number and looks it up in the loaded set, so the set must be
  // loaded first.
  editor::loadEditMenuSet();
  const MenuChoice grid = choose(3, "type s\n");
  EXPECT_EQ(grid.menu, 3);
  EXPECT_EQ(grid.item, 2);  // "Square"
  // Up wraps to the last item, which is 7 here but 5 in the play set's menu 2, so the result also
  // shows which set is in use.
  const MenuChoice board = choose(2, "key Up\nkey Enter\n");
  EXPECT_EQ(board.item, 7);  // "Move Down "
}

TEST_F(MenuTest, TheHighlightFollowsTheArrowsOverSeparators) {
  showMenuAndStop(1, "key Down\nkey Down\n");
  // All twelve items are checked, so a bar left behind on item 1 or 2 would show. For item 3 the
  // probe is at y 136, below the separator's white line at 134.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(highlighted(1, i), i == 4) << "item " << i;
}

TEST_F(MenuTest, APressHighlightsTheItemUnderItUntilTheRelease) {
  // The run ends while the release is awaited: the press's item is lit.
  showMenuAndStop(1, "press 100 200\n");
  // y 200 is in item 7, which covers 192 to 207. Item 1 must be dark again, as the bar moves to
  // the pressed item.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(highlighted(1, i), i == 7) << "item " << i;
}

}  // namespace
