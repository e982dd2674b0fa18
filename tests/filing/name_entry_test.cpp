// The names the player types: the short form they take, the names refused
// because they could leave the folder, the file listing and the name entry's
// keys and buttons.
#include <filesystem>
#include <string>
#include <vector>

#include "filing/file_chooser.h"
#include "storage/file_names.h"
#include "tests/storage/files_fixture.h"

namespace {

using StorageFilesEntry = FilesTest;

// The stem ends at the first dot and at eight characters, and then the extension goes on. So
// "a.b.c" gives "a.XBD", and "../../etc/x" has nothing before its first dot and gives a bare
// ".XGM". A slash is kept, as in "dir/file.XBD", so a name made here still has to pass
// isShortFileName.
TEST(StorageFileNames, ATypedNameBecomesAShortName) {
  const struct {
    const char* typed;
    const char* extension;
    const char* name;
  } cases[] = {
      {"level1", ".XGM", "level1.XGM"},
      {"MYGAME.XGM", ".XGM", "MYGAME.XGM"},
      {"ABCDEFGHIJ", ".XGM", "ABCDEFGH.XGM"},
      {".hidden", ".XGM", ".XGM"},
      {"a.b.c", ".XBD", "a.XBD"},
      {"../../etc/x", ".XGM", ".XGM"},
      {"dir/file", ".XBD", "dir/file.XBD"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(storage::normalizeFileName(c.typed, c.extension), c.name) << c.typed;
}

// The bare ".XGM" that normalizeFileName makes from ".hidden" is refused here for its empty stem,
// and "dir/file.XBD" would fail on its slash, as "a/b.XGM" does. Eight characters before the dot
// pass and nine fail.
TEST(StorageFileNames, OnlyShortNamesInTheFolderPass) {
  const struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"level1.XGM", true},     {"ABCDEFGH.XBD", true}, {"a-b_c~1!.XGM", true},
      {"{x}#$%&'.XGM", true},   {".XGM", false},        {"..XGM", false},
      {"a/b.XGM", false},       {"/tmp.XGM", false},    {"a\\b.XGM", false},
      {"C:x.XGM", false},       {"my game.XGM", false}, {"ABCDEFGHI.XGM", false},
      {"a*.XGM", false},        {"a?.XGM", false},      {"nul\t.XGM", false},
      {"x.XGM.", false},        {"x.", false},          {"x", false},
      {"\x82t\x82.XGM", false}, {"x.XGMS", false},
  };
  for (const auto& c : cases) EXPECT_EQ(storage::isShortFileName(c.name), c.plain) << c.name;
}

// Names that are too long or hold a second dot or a space are left out. Order ignores case: by
// byte value "Beta" would come before "alpha".
TEST_F(StorageFilesEntry, TheListingHoldsTheFilesOfOneExtensionInNameOrder) {
  for (const char* name : {"zeta.XGM", "AB.XGM", "alpha.XGM", "Beta.XGM", "board.XBD", "lower.xgm",
                           "toolongname.XGM", "two.dots.XGM", "has space.XGM", "NOEXT"}) {
    writeFile(name, "");
  }
  // The name itself would pass, so only its being a folder keeps it out of the list.
  std::filesystem::create_directory("folder.XGM");
  // The extension matches whatever its case.
  EXPECT_EQ(filing::listedFiles("XGM"),
            (std::vector<std::string>{"AB", "alpha", "Beta", "lower", "zeta"}));
  EXPECT_EQ(filing::listedFiles("XBD"), (std::vector<std::string>{"board"}));
}

TEST_F(StorageFilesEntry, TheListingShowsTenColumnsAName) {
  // A two-letter and an eight-letter name show the padding: eight blanks after "AB", two after
  // "CDEFGHIJ".
  writeFile("AB.XGM", "");
  writeFile("CDEFGHIJ.XGM", "");
  // Set beforehand, so that the false below proves showDirectory cleared it.
  displayFlags.screenValid = true;
  filing::showDirectory("XGM");
  EXPECT_EQ(nameEntryState.listingShown, 1);
  EXPECT_FALSE(displayFlags.screenValid);
  EXPECT_EQ(screenTextAt(11, 5, 10), "Directory:");
  // Column 1 and 80 hold the frame's edges as well.
  EXPECT_EQ(screenTextAt(13, 2, 20), "AB        CDEFGHIJ  ");
  EXPECT_EQ(platform::pixelAt(1, 140), 15);  // the frame's light corner
  EXPECT_EQ(platform::pixelAt(638, 478), 8);
}

TEST_F(StorageFilesEntry, OnlyTheFirst128NamesAreListedEightToARow) {
  // Numbers from 1000 to 1129 have the same width, so name order is number order and the two names
  // dropped are F1128 and F1129.
  for (int i = 0; i < 130; ++i) writeFile("F" + std::to_string(1000 + i) + ".XBD", "");
  EXPECT_EQ(filing::listedFiles("XBD").size(), 128u);
  filing::showDirectory("XBD");
  EXPECT_EQ(screenTextAt(13, 2, 9), "F1000    ");
  // The eighth name starts at column 2 + 7 * 10 = 72, so the text read from column 71 begins with
  // a blank.
  EXPECT_EQ(screenTextAt(13, 71, 9), " F1007   ");
  // 128 names at eight a row fill 16 rows, 13 to 28, and row 29 has to stay blank.
  EXPECT_EQ(screenTextAt(28, 71, 9), " F1127   ");
  EXPECT_EQ(screenTextAt(29, 2, 78), std::string(78, ' '));
}

// Runs one name entry to its end and returns the text it leaves. The check for unread commands
// catches an entry that closes too early, which the text alone might not show.
std::string entered(const std::string& script) {
  // Not empty, so a cancelled entry passes as "" only if enterText really clears the string.
  std::string text = "left over";
  scripted::scriptedLoad(script);
  filing::enterText("Name:", text);
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
  return text;
}

// The field's buttons: Cancel at x 182..264, OK at x 374..456, y 250..275.
TEST_F(StorageFilesEntry, KeysAndButtonsOfTheNameEntry) {
  // Plain O and C are text; only with Alt do they press the buttons. The text stops at 30
  // characters, so the X after them is dropped. In the case of edges and gaps, x 374 and y 250 lie
  // on OK's border and do not press it: otherwise the entry would end there and leave commands
  // unread.
  const struct {
    const char* script;
    const char* text;
  } cases[] = {
      {"type abc\nkey Enter\n", "abc"},
      {"key Enter\nclick 415 262\ntype x\nkey Enter\n", "x"},  // nothing typed: ignored
      {"type abc\nkey Esc\n", ""},
      {"type abc\nkey Alt+C\n", ""},
      {"type abc\nkey Alt+O\n", "abc"},
      {"type OC\nkey Ctrl+C\n", "OC"},
      {"key Backspace\ntype abc\nkey Backspace\nkey Enter\n", "ab"},
      {"type 123456789012345678901234567890X\nkey Enter\n", "123456789012345678901234567890"},
      {"type a:\\b.c d\nkey Enter\n", "a:\\b.c d"},
      {"type q\nkey Up\nkey Alt+X\nkey Enter\n", "q"},
      {"type ok\nclick 415 262\n", "ok"},
      {"type no\nclick 223 262\n", ""},
      {"type ok\nclick 374 262\nclick 300 262\nclick 415 250\nkey Enter\n",
       "ok"},                                             // edges and gaps
      {"type ok\npress 415 262\nrelease 223 262\n", ""},  // the release counts
  };
  for (const auto& c : cases) {
    resetStorage();
    EXPECT_EQ(entered(c.script), c.text) << c.script;
  }
}

TEST_F(StorageFilesEntry, TheFieldShowsTheTextAndItsCursor) {
  // With no Enter in the script, enterText is left by the ProgramEnd exception and the field stays
  // on the screen as last drawn.
  scripted::scriptedLoad("type Hello\nkey Backspace\n");  // the run ends while the entry waits
  std::string text;
  EXPECT_THROW(filing::enterText("Save game as:", text), ProgramEnd);
  EXPECT_EQ(screenTextAt(13, 25, 13), "Save game as:");
  // After "Hello" the cursor stood in the sixth cell; Backspace moves it to the fifth, and the
  // blank shows that the old one was erased.
  EXPECT_EQ(screenTextAt(15, 25, 6), "Hell_ ");
  EXPECT_EQ(screenTextAt(17, 53, 1), "K");  // the O is underlined, as is the C
  EXPECT_EQ(screenTextAt(17, 27, 5), "ancel");
  EXPECT_EQ(platform::pixelAt(170, 174), 15);  // the bevel's outer ring
  EXPECT_EQ(platform::pixelAt(172, 176), 0);
}

// Above a listing the whole box sits 160 pixels higher, and so do its buttons.
TEST_F(StorageFilesEntry, AboveAListingTheBoxMovesToTheTop) {
  filing::showDirectory("XGM");
  // The first click is where OK sits without a listing and must do nothing; the second, at 262 -
  // 160 = 102, presses it. Text moves by 160 / 16 = 10 rows, so the prompt goes from row 13 to row
  // 3.
  EXPECT_EQ(entered("type up\nclick 415 262\nclick 415 102\n"), "up");
  // The entry itself clears the mark that showDirectory set.
  EXPECT_EQ(nameEntryState.listingShown, 0);
  EXPECT_EQ(screenTextAt(3, 25, 4), "Name");
  EXPECT_EQ(screenTextAt(5, 25, 3), "up_");
  EXPECT_EQ(screenTextAt(7, 53, 1), "K");
  EXPECT_EQ(platform::pixelAt(170, 14), 15);
  EXPECT_EQ(screenTextAt(11, 5, 10), "Directory:");  // the listing stays below
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.cursorColumn, 1);
}

// If the waiting "x" and Enter were read, the entry would return "x" with the script unread. The
// button is already down over OK when the entry opens, so the first release belongs to an earlier
// press.
TEST_F(StorageFilesEntry, KeysWaitingAndAHeldButtonDoNotReachTheEntry) {
  platform::pushKey("x");
  platform::pushKey(std::string(1, '\r'));
  pointerModel.pointer.x = 415;
  pointerModel.pointer.y = 262;
  pointerModel.pointer.buttons = 1;
  EXPECT_EQ(entered("release 415 262\ntype y\nkey Enter\n"), "y");
}

}  // namespace
