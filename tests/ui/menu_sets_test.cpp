// The two menu sets, switching between them, the bar and its click zone.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/display_flags.h"
#include "editor/edit_menus.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "play/play_menus.h"
#include "ui/menu_bar.h"

namespace {

// The hot letter of every item of a menu, "-" for a separator.
std::string hotLetters(const MenuTable& menu) {
  std::string letters;
  for (int i = 1; i <= menu.itemCount; ++i) {
    // Hot positions count characters from 1, with 0 kept for separators, hence h - 1. "Open
    // Board..." has position 10, so index 9, the "d".
    const int h = menu.hotPositions[i];
    letters += h == 0 ? '-' : menu.items[i][h - 1];
  }
  return letters;
}

}  // namespace

TEST(MenuSets, TitlesAndHotLettersAreThoseOfBothSets) {
  // A hot letter need not be the first one: "Redo All" uses "d" because "R" and "A" are taken in
  // its menu. The set is held by reference, so the real tables are examined and not copies.
  const struct {
    const MenuSet& set;
    std::array<const char*, 4> titles;
    std::array<const char*, 4> letters;
  } sets[] = {
      {PlayMenuSet,
       {"Quarnex", "Move", "Options", "Help"},
       {"NB-Od-SA-E-x", "UR-Ad", "S-P-KM", "S-H"}},
      {EditMenuSet, {"Edit", "Board", "Grid", "Help"}, {"N-O-SA-P-C-x", "HV-LRUD", "HS", "H"}},
  };
  for (const auto& s : sets) {
    for (int m = 1; m <= 4; ++m) {
      const MenuTable& menu = s.set.menu(m);
      SCOPED_TRACE(std::string(menu.title));
      // Menus are numbered from 1 while the expected arrays start at 0.
      EXPECT_EQ(menu.title, s.titles[m - 1]);
      EXPECT_EQ(hotLetters(menu), s.letters[m - 1]);
      // A separator and a hot position of 0 must always go together, in both directions: a
      // position on "-" or a command without one fails.
      for (int i = 1; i <= menu.itemCount; ++i)
        EXPECT_EQ(menu.items[i] == "-", menu.hotPositions[i] == 0) << "item " << i;
    }
  }
}

TEST(MenuSets, ItemTextsAreExact) {
  EXPECT_EQ(PlayMenuSet.menu(1).items[5], "Open Board...");
  EXPECT_EQ(PlayMenuSet.menu(1).items[12], "Exit");
  EXPECT_EQ(PlayMenuSet.menu(3).items[3], "Preferences...");
  EXPECT_EQ(PlayMenuSet.menu(4).items[1], "High Score");
  EXPECT_EQ(EditMenuSet.menu(1).items[10], "Cancel");
  EXPECT_EQ(EditMenuSet.menu(2).items[1], "Flip Horizontal");
  // Comparing whole texts keeps someone from trimming the table unnoticed.
  EXPECT_EQ(EditMenuSet.menu(2).items[7], "Move Down ");  // the trailing space is the game's
  EXPECT_EQ(EditMenuSet.menu(3).items[2], "Square");
}

// Every named command points at its item's text, and every item that is not
// a separator has a name, so a table and its names cannot drift apart.
TEST(MenuSets, EachCommandNameIsItsItemsPosition) {
  // Adding a command means adding a row here as well as its name; otherwise the two counts
  // compared below differ.
  const struct {
    const MenuSet& set;
    int menu, item;
    const char* text;
  } names[] = {
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::New, "New"},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::NewBoard, "New Board..."},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::Open, "Open..."},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::OpenBoard, "Open Board..."},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::Save, "Save"},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::SaveAs, "Save As..."},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::EditBoard, "Edit Board"},
      {PlayMenuSet, PlayMenu::Quarnex, QuarnexItem::Exit, "Exit"},
      {PlayMenuSet, PlayMenu::Move, MoveItem::Undo, "Undo"},
      {PlayMenuSet, PlayMenu::Move, MoveItem::Redo, "Redo"},
      {PlayMenuSet, PlayMenu::Move, MoveItem::UndoAll, "Undo All"},
      {PlayMenuSet, PlayMenu::Move, MoveItem::RedoAll, "Redo All"},
      {PlayMenuSet, PlayMenu::Options, OptionsItem::Sound, "Sound"},
      {PlayMenuSet, PlayMenu::Options, OptionsItem::Preferences, "Preferences..."},
      {PlayMenuSet, PlayMenu::Options, OptionsItem::Keyboard, "Keyboard"},
      {PlayMenuSet, PlayMenu::Options, OptionsItem::Mouse, "Mouse"},
      {PlayMenuSet, PlayMenu::Help, PlayHelpItem::HighScore, "High Score"},
      {PlayMenuSet, PlayMenu::Help, PlayHelpItem::Help, "Help"},
      {EditMenuSet, EditMenu::Edit, EditItem::New, "New"},
      {EditMenuSet, EditMenu::Edit, EditItem::Open, "Open..."},
      {EditMenuSet, EditMenu::Edit, EditItem::Save, "Save"},
      {EditMenuSet, EditMenu::Edit, EditItem::SaveAs, "Save As..."},
      {EditMenuSet, EditMenu::Edit, EditItem::Play, "Play"},
      {EditMenuSet, EditMenu::Edit, EditItem::Cancel, "Cancel"},
      {EditMenuSet, EditMenu::Edit, EditItem::Exit, "Exit"},
      {EditMenuSet, EditMenu::Board, BoardItem::FlipHorizontal, "Flip Horizontal"},
      {EditMenuSet, EditMenu::Board, BoardItem::FlipVertical, "Flip Vertical"},
      {EditMenuSet, EditMenu::Board, BoardItem::MoveLeft, "Move Left"},
      {EditMenuSet, EditMenu::Board, BoardItem::MoveRight, "Move Right"},
      {EditMenuSet, EditMenu::Board, BoardItem::MoveUp, "Move Up"},
      {EditMenuSet, EditMenu::Board, BoardItem::MoveDown, "Move Down "},
      {EditMenuSet, EditMenu::Grid, GridItem::Hex, "Hex"},
      {EditMenuSet, EditMenu::Grid, GridItem::Square, "Square"},
      {EditMenuSet, EditMenu::Help, EditHelpItem::Help, "Help"},
  };
  int namedItems = 0;
  for (const auto& n : names) {
    EXPECT_EQ(n.set.menu(n.menu).items[n.item], n.text) << n.menu << "," << n.item;
    ++namedItems;
  }
  // Counts the tables independently of the list above: 18 commands in the play set and 16 in the
  // edit set, 34 in all. The loop over names alone could not notice an item that has no row.
  int commandItems = 0;
  for (const MenuSet* set : {&PlayMenuSet, &EditMenuSet}) {
    for (int m = 1; m <= MenusPerSet; ++m) {
      const MenuTable& menu = set->menu(m);
      // The comparison adds 1 for a command and 0 for a separator.
      for (int i = 1; i <= menu.itemCount; ++i) commandItems += menu.items[i] != "-";
    }
  }
  EXPECT_EQ(namedItems, commandItems);
  const struct {
    const MenuSet& set;
    int menu;
    const char* title;
  } menus[] = {
      {PlayMenuSet, PlayMenu::Quarnex, "Quarnex"}, {PlayMenuSet, PlayMenu::Move, "Move"},
      {PlayMenuSet, PlayMenu::Options, "Options"}, {PlayMenuSet, PlayMenu::Help, "Help"},
      {EditMenuSet, EditMenu::Edit, "Edit"},       {EditMenuSet, EditMenu::Board, "Board"},
      {EditMenuSet, EditMenu::Grid, "Grid"},       {EditMenuSet, EditMenu::Help, "Help"},
  };
  for (const auto& m : menus) EXPECT_EQ(m.set.menu(m.menu).title, m.title) << m.menu;
}

// The loaded set and voidVisible are global, so they are reset before each test and again
// afterwards, to keep a loaded edit set from reaching tests of other suites.
class MenuSetTest : public ::testing::Test {
 protected:
  void SetUp() override { resetMenuSets(); }
  void TearDown() override { resetMenuSets(); }
};

TEST_F(MenuSetTest, LoadingASetSetsVoidVisible) {
  // Addresses are compared, so this asks which set is loaded and not whether two sets have equal
  // contents.
  EXPECT_EQ(&loadedMenuSet(), &PlayMenuSet);
  EXPECT_EQ(voidVisible, 0);
  loadEditMenuSet();
  EXPECT_EQ(&loadedMenuSet(), &EditMenuSet);
  EXPECT_EQ(voidVisible, 1);
  // Going back matters as much as going forth: loading the play set must clear the flag that the
  // edit set raised.
  loadPlayMenuSet();
  EXPECT_EQ(&loadedMenuSet(), &PlayMenuSet);
  EXPECT_EQ(voidVisible, 0);
}

TEST(MenuBarZone, BoundariesAndMenuNumbers) {
  // The zone is strict, x 41..469 and y 61..79. The menu number matches (x + 30) / 96 rounded
  // down: 65 gives 95 / 96 = 0, 66 gives 96 / 96 = 1 and 450 gives 480 / 96 = 5.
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
    EXPECT_EQ(inMenuBarZone(c.x, c.y), c.inside);
    // The number depends on x alone, so points outside the zone have one too; a caller must ask
    // inMenuBarZone first.
    EXPECT_EQ(menuNumberAt(c.x), c.menu);
  }
  // (-31 + 30) / 96 is 0 in plain C++ integer division, which would make it the about box's
  // number.
  EXPECT_EQ(menuNumberAt(-31), -1);  // rounded down, not towards zero
}

// Puts a small known icon into the sprite sheet so that the bar can be checked pixel by pixel
// without a picture file. The sheet, the menu set and the screen are shared state, so all three
// are reset on both sides of a test.
class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMenuSets();
    resetPicture();
    resetScreen();
    setScreenMode(ScreenMode::Graphics);
    // A 17x11 icon of attribute 1 (plane 0 only): 3 bytes a plane strip.
    SpriteSheet[MenuIcon] = 17;
    SpriteSheet[MenuIcon + 1] = 11;
    // Two header words, width and height, take bytes 0..3. A row then has four plane strips of 3
    // bytes, 12 in all, and only the first strip is filled. Width 17 needs 3 bytes, and the 7
    // spare bits must not be drawn.
    for (int row = 0; row < 11; ++row)
      for (int k = 0; k < 3; ++k) setIconByte(4 + row * 12 + k, 0xFF);
  }
  void TearDown() override {
    resetMenuSets();
    resetPicture();
    resetScreen();
  }

  // Byte b of the icon block; words hold their low byte first.
  static void setIconByte(int b, int value) {
    // Byte 5, for example, is the high half of word 2, so the shift is 8. The mask keeps the other
    // half, and the unsigned cast stops a negative word from being sign-extended.
    auto& word = SpriteSheet[MenuIcon + b / 2];
    const int shift = b % 2 == 0 ? 0 : 8;
    word = static_cast<std::int16_t>((static_cast<std::uint16_t>(word) & ~(0xFF << shift)) |
                                     (value << shift));
  }

  // The bar band (text row 5) as drawMenuBar left it.
  static std::array<std::uint8_t, 16 * ScreenWidth> band() {
    std::array<std::uint8_t, 16 * ScreenWidth> pixels{};
    for (int y = 64; y < 80; ++y)
      for (int x = 0; x < ScreenWidth; ++x) pixels[(y - 64) * ScreenWidth + x] = pixelAt(x, y);
    return pixels;
  }

  // The titles of `set` printed plainly, with the underlines the bar adds.
  static void expectBarOf(const MenuSet& set) {
    // The copy has to be taken before clearScreen, because the expected bar is printed on the same
    // screen.
    const auto drawn = band();
    clearScreen();
    for (int m = 1; m <= 4; ++m) {
      locateText(5, 12 * m);
      printText(set.menu(m).title, false);
    }
    for (int y = 64; y < 80; ++y) {
      // Starts at 70 to leave out the icon, which ends at x 61; the first underline begins at 87.
      for (int x = 70; x < ScreenWidth; ++x) {
        int expected = pixelAt(x, y);
        for (int m = 1; m <= 4; ++m)
          if (y == 77 && x >= 96 * m - 9 && x <= 96 * m - 2) expected = 15;
        // ASSERT leaves the helper at the first wrong pixel instead of reporting every one. It
        // needs a function returning void.
        ASSERT_EQ(drawn[(y - 64) * ScreenWidth + x], expected) << "at (" << x << "," << y << ")";
      }
    }
  }
};

TEST_F(MenuBarTest, PlayBarShowsItsTitlesUnderlinedAndTheIcon) {
  drawMenuBar();
  // The icon fills x 45..61 and y 65..75: two opposite corners are lit, and the pixels just past
  // the right and bottom edges are black.
  EXPECT_EQ(pixelAt(45, 65), 1);
  EXPECT_EQ(pixelAt(61, 75), 1);
  EXPECT_EQ(pixelAt(62, 75), 0);
  EXPECT_EQ(pixelAt(45, 76), 0);
  expectBarOf(PlayMenuSet);
}

TEST_F(MenuBarTest, EditBarShowsItsTitles) {
  loadEditMenuSet();
  drawMenuBar();
  expectBarOf(EditMenuSet);
}

TEST_F(MenuBarTest, TheUnderlineTakesTheCurrentColour) {
  // Must precede the drawing, as the bar uses whatever text colour is current.
  setTextColor(12);
  drawMenuBar();
  for (int m = 1; m <= 4; ++m) {
    EXPECT_EQ(pixelAt(96 * m - 9, 77), 12);
    EXPECT_EQ(pixelAt(96 * m - 2, 77), 12);
  }
  EXPECT_EQ(pixelAt(86, 77), 0);
}

TEST_F(MenuBarTest, TheIconIsPutWithXor) {
  drawMenuBar();
  // The second draw cancels the first, 1 ^ 1 = 0. Redrawing the bar therefore needs the icon's
  // area cleared beforehand, or the icon disappears.
  drawMenuBar();
  EXPECT_EQ(pixelAt(45, 65), 0);
  EXPECT_EQ(pixelAt(61, 75), 0);
}
