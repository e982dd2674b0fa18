// The Preferences dialog through the scripted host: its drawing, every hot
// key and control by click, OK, Cancel, Default and Save, and Save failing.
#include <tuple>

#include "filing/preferences_dialog.h"
#include "platform/control_flow.h"
#include "tests/screen_text.h"
#include "tests/storage/prefs_fixture.h"

namespace {

using StoragePrefsDialog = StorageFolderTest;

auto fields(const Preferences& p) {
  return std::tuple(p.showShuffling, p.askSaveChange, p.undoEnabled, p.shuffleAmount);
}

// The symbol of radio button or check box `id` shows its dot or cross.
bool marked(int id) {
  const ButtonEntry& b = dialogKit.buttonTable[id];
  return platform::pixelAt((b.left + b.right) / 2, (b.top + b.bottom) / 2) != 0;
}

void runDialog(const std::string& script) {
  scripted::scriptedLoad(script);
  filing::preferencesDialog();
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
}

// Centres of the controls' hit rectangles.
constexpr const char* ClickOk = "click 487 326\n";
constexpr const char* ClickCancel = "click 375 326\n";
constexpr const char* ClickSave = "click 263 326\n";
constexpr const char* ClickDefault = "click 151 326\n";
constexpr const char* ClickFew = "click 133 214\n";
constexpr const char* ClickNormal = "click 133 230\n";
constexpr const char* ClickLot = "click 133 246\n";
constexpr const char* ClickShow = "click 357 198\n";
constexpr const char* ClickUndo = "click 357 230\n";
constexpr const char* ClickAsk = "click 357 262\n";

TEST_F(StoragePrefsDialog, DrawsItsControlsAndTheSettingsInUse) {
  preferencesState.preferences = {1, 0, 1, 3};
  runDialog("key Esc\n");
  EXPECT_FALSE(displayFlags.screenValid);
  EXPECT_EQ(screenTextAt(10, 35, 11), "Preferences");
  EXPECT_EQ(screenTextAt(13, 17, 19), "Amount of Shuffling");
  // The hot letters are underlined, so they do not read as plain glyphs.
  EXPECT_EQ(screenTextAt(17, 49, 17), "sk 'Save change?'");
  EXPECT_EQ(screenTextAt(21, 17, 7), "efault ");
  struct Expected {
    int id, left, top, right, bottom, hotKey;
    bool marked;
  } expected[] = {
      {1, 446, 314, 528, 339, 'O', false}, {2, 334, 314, 416, 339, 'C', false},
      {3, 222, 314, 304, 339, 'S', false}, {4, 110, 314, 192, 339, 'D', false},
      {5, 126, 207, 141, 222, 'F', false}, {6, 126, 223, 141, 238, 'N', false},
      {7, 126, 239, 141, 254, 'L', true},  {8, 351, 192, 364, 205, 'W', true},
      {9, 351, 224, 364, 237, 'U', true},  {10, 351, 256, 364, 269, 'A', false},
  };
  for (const Expected& e : expected) {
    const ButtonEntry& b = dialogKit.buttonTable[e.id];
    EXPECT_EQ(std::tuple(b.left, b.top, b.right, b.bottom, b.hotKey, b.state),
              std::tuple(e.left, e.top, e.right, e.bottom, e.hotKey, e.marked ? 2 : 1))
        << e.id;
    if (e.id >= 5) {
      EXPECT_EQ(marked(e.id), e.marked) << e.id;
    }
  }
  EXPECT_EQ(platform::pixelAt(100, 134), 15);  // the raised frame
  EXPECT_EQ(platform::pixelAt(540, 346), 8);
}

struct ChoiceCase {
  std::string script;
  Preferences inUse;  // afterwards, starting from (1, 0, 1, 2)
};

TEST_F(StoragePrefsDialog, KeysAndClicksChangeTheWorkingCopyAndOkMakesItCount) {
  const Preferences start{1, 0, 1, 2};
  const ChoiceCase cases[] = {
      {"key w\nkey Enter\n", {0, 0, 1, 2}},
      {"key W\nkey w\nkey Enter\n", start},  // twice: as it was
      {"key u\nkey Ctrl+C\n", {1, 0, 0, 2}},
      {"key a\nkey o\n", {1, 1, 1, 2}},
      {"key Alt+A\nkey Alt+O\n", {1, 1, 1, 2}},
      {"key f\nkey Enter\n", {1, 0, 1, 1}},
      {"key L\nkey Enter\n", {1, 0, 1, 3}},
      {"key l\nkey n\nkey Enter\n", start},
      {"key n\nkey Enter\n", start},  // the selected one stays selected
      {"key d\nkey Enter\n", {1, 1, 1, 2}},
      {"key w\nkey f\nkey Esc\n", start},
      {"key w\nkey f\nkey c\n", start},
      {"key w\nkey d\nkey Esc\n", start},
      // Keys that are no hot key, and extended keys.
      {"key x\nkey Space\nkey Up\nkey Alt+Q\nkey Tab\nkey Backspace\nkey 1\nkey Enter\n", start},
      {std::string(ClickShow) + ClickOk, {0, 0, 1, 2}},
      {std::string(ClickUndo) + ClickAsk + ClickOk, {1, 1, 0, 2}},
      {std::string(ClickFew) + ClickOk, {1, 0, 1, 1}},
      {std::string(ClickLot) + ClickNormal + ClickOk, start},
      {std::string(ClickLot) + ClickDefault + ClickOk, {1, 1, 1, 2}},
      {std::string(ClickShow) + ClickCancel, start},
      // Captions, the title and the frame are no controls.
      {"click 170 232\nclick 420 198\nclick 300 166\nclick 100 200\nkey w\nkey Enter\n",
       {0, 0, 1, 2}},
      // Pressed on a box, released beside it: the release counts.
      {"press 357 198\nrelease 420 198\nkey Enter\n", start},
  };
  for (const ChoiceCase& c : cases) {
    resetStorage();
    preferencesState.preferences = start;
    runDialog(c.script);
    EXPECT_EQ(fields(preferencesState.preferences), fields(c.inUse)) << c.script;
    EXPECT_FALSE(std::filesystem::exists(PreferencesFileName)) << c.script;
  }
}

TEST_F(StoragePrefsDialog, TheMarksFollowTheWorkingCopy) {
  const struct {
    std::string script;
    bool shown[6];  // radio buttons 5..7, check boxes 8..10
  } cases[] = {
      {"key f\nkey u\n", {true, false, false, true, false, false}},
      {"key u\nkey u\nkey a\n", {false, true, false, true, true, true}},
      {"key l\nkey w\nkey d\n", {false, true, false, true, true, true}},
  };
  for (const auto& c : cases) {
    resetStorage();
    preferencesState.preferences = {1, 0, 1, 2};
    scripted::scriptedLoad(c.script);  // the run ends while the dialog waits
    EXPECT_THROW(filing::preferencesDialog(), ProgramEnd);
    for (int id = 5; id <= 10; ++id) EXPECT_EQ(marked(id), c.shown[id - 5]) << c.script << id;
  }
}

TEST_F(StoragePrefsDialog, SaveWritesTheWorkingCopyAndShowsSavedOkForASecond) {
  for (const std::string& save :
       {std::string("key s\n"), std::string("key Alt+S\n"), std::string(ClickSave)}) {
    resetStorage();
    std::filesystem::remove(PreferencesFileName);
    scripted::scriptedLoad("key w\nkey f\n" + save);
    // The dialog stays open after Save; here the run ends in it.
    EXPECT_THROW(filing::preferencesDialog(), ProgramEnd);
    EXPECT_GE(scripted::scriptedElapsedSeconds(), 1.0) << save;
    EXPECT_EQ(fileBytes(PreferencesFileName), storage::preferencesText({0, 1, 1, 1})) << save;
    EXPECT_EQ(screenTextAt(21, 33, 5), "ave  ") << save;
    EXPECT_EQ(platform::pixelAt(250, 333), 15) << save;  // the S underlined again
  }
  // Save, then Cancel: the file changed, the settings in use did not.
  resetStorage();
  runDialog("key u\nkey s\nkey Esc\n");
  EXPECT_EQ(fields(preferencesState.preferences), fields(Preferences{}));
  EXPECT_EQ(fileBytes(PreferencesFileName), storage::preferencesText({1, 1, 0, 2}));
  EXPECT_EQ(fileCount(), 1u);
}

TEST_F(StoragePrefsDialog, ASaveThatFailsSaysSoAndTheDialogGoesOn) {
  std::filesystem::create_directory(PreferencesFileName);  // no file can take its place
  scripted::scriptedLoad("key s\n");                       // the run ends while the message waits
  EXPECT_THROW(filing::preferencesDialog(), ProgramEnd);
  EXPECT_TRUE(screenShows("Can't save preferences."));
  EXPECT_LT(scripted::scriptedElapsedSeconds(), 1.0);  // no "Saved OK" second

  resetStorage();
  runDialog("key s\nkey Space\nkey w\nkey Enter\n");
  EXPECT_EQ(preferencesState.preferences.showShuffling, 0);
  EXPECT_TRUE(std::filesystem::is_directory(PreferencesFileName));
  EXPECT_EQ(fileCount(), 1u);  // no temporary left behind
}

}  // namespace
