// The two menu sets and the menus' dispatch: hot letters choosing their
// items, a choice running its row's command, switching sets, the bar and
// its click zone.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/display_flags.h"
#include "editor/edit_menus.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "play/play_menus.h"
#include "tests/ui/menus_fixture.h"
#include "ui/menu_bar.h"
#include "ui/pull_down_menu.h"

namespace {

const MenuSet* const BothSets[] = {&PlayMenuSet, &EditMenuSet};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The first item of the menu whose hot letter is `letter`, in either case.
int firstItemWithLetter(const MenuTable& menu, char letter) {
  for (int i = 1; i <= menu.itemCount(); ++i)
    if (!menu.isSeparator(i) && upper(menu.item(i).hotLetter) == upper(letter)) return i;
  return 0;
}

using MenuSetKeys = MenuTest;

// Typing an item's hot letter in its open menu chooses it, or the first
// item above it with the same letter; every hot letter is in its text.
TEST_F(MenuSetKeys, AnItemsHotLetterChoosesTheFirstItemWithIt) {
  for (const MenuSet* set : BothSets) {
    ui::loadMenuSet(*set);
    for (int m = 1; m <= MenusPerSet; ++m) {
      const MenuTable& menu = set->menu(m);
      for (int i = 1; i <= menu.itemCount(); ++i) {
        if (menu.isSeparator(i)) continue;
        const char letter = menu.item(i).hotLetter;
        SCOPED_TRACE(testing::Message() << menu.title << " " << menu.item(i).text);
        EXPECT_GT(menu.hotPosition(i), 0);
        const MenuChoice choice = choose(m, std::string("type ") + letter + "\n");
        EXPECT_EQ(choice.menu, m);
        EXPECT_EQ(choice.item, firstItemWithLetter(menu, letter));
      }
    }
  }
}

// What the runner of a set of the test's own is given.
std::vector<std::pair<int, int>> ran;
void noteRun(int m, int command) { ran.emplace_back(m, command); }

constexpr MenuItem FirstItems[] = {{"Alpha", 'A', 7}, MenuSeparator, {"Beta", 'e', 9}};
constexpr MenuItem OtherItems[] = {{"Gamma", 'G', 11}};
const MenuSet TestSet{
    {{{"One", FirstItems}, {"Two", OtherItems}, {"Three", OtherItems}, {"Four", OtherItems}}},
    nullptr,
    noteRun,
    nullptr};

using MenuDispatch = MenuTest;

// A choice runs the command of the chosen row, with its menu; a separator
// chosen by a click runs command 0.
TEST_F(MenuDispatch, AChoiceRunsItsRowsCommand) {
  ui::loadMenuSet(TestSet);
  ran.clear();
  scripted::scriptedLoad("type e\nclick 100 120\nkey Right\nkey Enter\n");
  ui::pullDownMenu(1);
  ui::pullDownMenu(1);
  ui::pullDownMenu(1);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_EQ(ran, (std::vector<std::pair<int, int>>{{1, 9}, {1, 0}, {2, 11}}));
  play::resetMenuSets();
}

// Each item of both sets has a command of its own, a separator none, so
// the dispatcher can tell every item apart.
TEST(MenuSets, EveryItemHasACommandOfItsOwn) {
  for (const MenuSet* set : BothSets) {
    std::set<int> commands;
    int items = 0;
    for (int m = 1; m <= MenusPerSet; ++m) {
      const MenuTable& menu = set->menu(m);
      for (int i = 1; i <= menu.itemCount(); ++i) {
        if (menu.isSeparator(i)) {
          EXPECT_EQ(menu.item(i).command, 0) << menu.title << " " << i;
          continue;
        }
        commands.insert(menu.item(i).command);
        ++items;
      }
    }
    EXPECT_EQ(static_cast<int>(commands.size()), items);
    EXPECT_EQ(commands.count(0), 0u);
  }
}

// An item without a hot letter, or with one its text does not hold, is
// chosen by the arrows and Enter or a click only.
constexpr MenuItem UnletteredItems[] = {{"Zeta", 0, 3}, {"Eta", 'q', 4}, {"Theta", 'T', 5}};
const MenuSet UnletteredSet{
    {{{"One", UnletteredItems}, {"Two", OtherItems}, {"Three", OtherItems}, {"Four", OtherItems}}},
    nullptr,
    noteRun,
    nullptr};

TEST_F(MenuDispatch, AnItemWithoutAHotLetterIsNotChosenByKeys) {
  ui::loadMenuSet(UnletteredSet);
  EXPECT_EQ(UnletteredSet.menu(1).hotPosition(1), 0);
  EXPECT_EQ(UnletteredSet.menu(1).hotPosition(2), 0);
  EXPECT_EQ(choose(1, "type z\n").item, 0);
  EXPECT_EQ(choose(1, "type q\n").item, 0);
  EXPECT_EQ(choose(1, "type t\n").item, 3);
  EXPECT_EQ(choose(1, "key Enter\n").item, 1);
  play::resetMenuSets();
}

}  // namespace

class MenuSetTest : public ::testing::Test {
 protected:
  void SetUp() override { play::resetMenuSets(); }
  void TearDown() override { play::resetMenuSets(); }
};

TEST_F(MenuSetTest, LoadingASetSetsVoidVisible) {
  EXPECT_EQ(&ui::loadedMenuSet(), &PlayMenuSet);
  EXPECT_FALSE(ui::loadedMenuSet().voidVisible);
  editor::loadEditMenuSet();
  EXPECT_EQ(&ui::loadedMenuSet(), &EditMenuSet);
  EXPECT_TRUE(ui::loadedMenuSet().voidVisible);
  play::loadPlayMenuSet();
  EXPECT_EQ(&ui::loadedMenuSet(), &PlayMenuSet);
  EXPECT_FALSE(ui::loadedMenuSet().voidVisible);
}

TEST(MenuBarZone, BoundariesAndMenuNumbers) {
  const struct {
    int x, y;
    bool inside;
    int menu;
  } cases[] = {
      {50, 70, true, 0},   {100, 70, true, 1}, {460, 70, true, 5}, {50, 60, false, 0},
      {50, 80, false, 0},  {50, 61, true, 0},  {50, 79, true, 0},  {40, 70, false, 0},
      {41, 70, true, 0},   {65, 70, true, 0},  {66, 70, true, 1},  {161, 70, true, 1},
      {162, 70, true, 2},  {257, 70, true, 2}, {258, 70, true, 3}, {353, 70, true, 3},
      {354, 70, true, 4},  {449, 70, true, 4}, {450, 70, true, 5}, {469, 70, true, 5},
      {470, 70, false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")");
    EXPECT_EQ(ui::inMenuBarZone(c.x, c.y), c.inside);
    EXPECT_EQ(ui::menuNumberAt(c.x), c.menu);
  }
  EXPECT_EQ(ui::menuNumberAt(-31), -1);  // rounded down, not towards zero
}

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play::resetMenuSets();
    platform::resetPicture();
    platform::resetScreen();
    platform::setScreenMode(ScreenMode::Graphics);
    // A 17x11 icon of attribute 1 (plane 0 only): 3 bytes a plane strip.
    SpriteSheet[MenuIcon] = 17;
    SpriteSheet[MenuIcon + 1] = 11;
    for (int row = 0; row < 11; ++row)
      for (int k = 0; k < 3; ++k) setIconByte(4 + row * 12 + k, 0xFF);
  }
  void TearDown() override {
    play::resetMenuSets();
    platform::resetPicture();
    platform::resetScreen();
  }

  // Byte b of the icon block; words hold their low byte first.
  static void setIconByte(int b, int value) {
    auto& word = SpriteSheet[MenuIcon + b / 2];
    const int shift = b % 2 == 0 ? 0 : 8;
    word = static_cast<std::int16_t>((static_cast<std::uint16_t>(word) & ~(0xFF << shift)) |
                                     (value << shift));
  }

  // The bar band (text row 5) as drawMenuBar left it.
  static std::array<std::uint8_t, 16 * ScreenWidth> band() {
    std::array<std::uint8_t, 16 * ScreenWidth> pixels{};
    for (int y = 64; y < 80; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        pixels[(y - 64) * ScreenWidth + x] = platform::pixelAt(x, y);
    return pixels;
  }

  // The titles of `set` printed plainly, with the underlines the bar adds.
  static void expectBarOf(const MenuSet& set) {
    const auto drawn = band();
    platform::clearScreen();
    for (int m = 1; m <= 4; ++m) {
      platform::locateText(5, 12 * m);
      platform::printText(set.menu(m).title, false);
    }
    for (int y = 64; y < 80; ++y) {
      for (int x = 70; x < ScreenWidth; ++x) {
        int expected = platform::pixelAt(x, y);
        for (int m = 1; m <= 4; ++m)
          if (y == 77 && x >= 96 * m - 9 && x <= 96 * m - 2) expected = 15;
        ASSERT_EQ(drawn[(y - 64) * ScreenWidth + x], expected) << "at (" << x << "," << y << ")";
      }
    }
  }
};

TEST_F(MenuBarTest, PlayBarShowsItsTitlesUnderlinedAndTheIcon) {
  ui::drawMenuBar();
  EXPECT_EQ(platform::pixelAt(45, 65), 1);
  EXPECT_EQ(platform::pixelAt(61, 75), 1);
  EXPECT_EQ(platform::pixelAt(62, 75), 0);
  EXPECT_EQ(platform::pixelAt(45, 76), 0);
  expectBarOf(PlayMenuSet);
}

TEST_F(MenuBarTest, EditBarShowsItsTitles) {
  editor::loadEditMenuSet();
  ui::drawMenuBar();
  expectBarOf(EditMenuSet);
}

TEST_F(MenuBarTest, TheUnderlineTakesTheCurrentColour) {
  platform::setTextColor(12);
  ui::drawMenuBar();
  for (int m = 1; m <= 4; ++m) {
    EXPECT_EQ(platform::pixelAt(96 * m - 9, 77), 12);
    EXPECT_EQ(platform::pixelAt(96 * m - 2, 77), 12);
  }
  EXPECT_EQ(platform::pixelAt(86, 77), 0);
}

TEST_F(MenuBarTest, TheIconIsPutWithXor) {
  ui::drawMenuBar();
  ui::drawMenuBar();
  EXPECT_EQ(platform::pixelAt(45, 65), 0);
  EXPECT_EQ(platform::pixelAt(61, 75), 0);
}
