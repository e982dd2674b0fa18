// The message box: its centred text, the screen it puts back, and what
// closes it.
#include <string>

#include "tests/ui/dialog_fixture.h"
#include "ui/message_box.h"

namespace {

using DialogMessageBox = DialogTest;

struct CentringCase {
  std::string text;
  int column;  // where its first character lands
};

TEST_F(DialogMessageBox, TextIsCentredFromColumn26) {
  const CentringCase cases[] = {
      {"You did it!", 26 + 8},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12", 26},
      {"Undo list is full.", 26 + 5},
      {"Better Solution.", 26 + 6},
  };
  for (const CentringCase& c : cases) {
    freshRun(folder.string());
    scripted::scriptedLoad("dump box.att\nkey x\n");
    ui::showMessage(c.text);
    std::vector<std::uint8_t> shown = readDump("box.att");
    ASSERT_EQ(shown.size(), screen.pixels.size());

    // The same text printed alone at its expected place, on a black row.
    platform::fillBox(0, 208, 639, 223, 0);
    platform::locateText(14, c.column);
    platform::printText(c.text, false);
    for (int y = 208; y <= 223; ++y) {
      for (int x = 8 * 25; x < 8 * 54; ++x) {
        ASSERT_EQ(shown[y * ScreenWidth + x], platform::pixelAt(x, y))
            << c.text << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(DialogMessageBox, DrawsTheBoxWithItsOkButton) {
  scripted::scriptedLoad("dump box.att\nkey x\n");
  ui::showMessage("Saved OK");
  std::vector<std::uint8_t> shown = readDump("box.att");
  ASSERT_EQ(shown.size(), screen.pixels.size());
  EXPECT_EQ(shown[191 * ScreenWidth + 300], 15);  // the bevel's top edge
  EXPECT_EQ(shown[289 * ScreenWidth + 300], 8);   // and its bottom edge
  const ButtonEntry& ok = dialogKit.buttonTable[0];
  EXPECT_EQ(ok.left, 8 * 38 - 18);
  EXPECT_EQ(ok.right, 8 * 42);
  EXPECT_EQ(ok.hotKey, 'O');
  EXPECT_EQ(shown[ok.top * ScreenWidth + ok.left + 5], 15);
}

TEST_F(DialogMessageBox, AnyKeyOrAClickAnywhereClosesItAndPutsTheScreenBack) {
  const char* scripts[] = {
      "key x\n",         "key Esc\n",   "key Alt+Q\n",
      "key Up\n",        "click 5 5\n", "click 320 265\n",  // on OK
      "click 639 479\n",
  };
  for (const char* script : scripts) {
    freshRun(folder.string());
    drawBusyScreen();
    const auto before = screen.pixels;
    scripted::scriptedLoad(script);
    EXPECT_NO_THROW(ui::showMessage("You did it!")) << script;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << script;
    EXPECT_TRUE(screen.pixels == before) << script;
    EXPECT_FALSE(pointerModel.pointer.shown) << script;
  }
}

TEST_F(DialogMessageBox, KeysAndAButtonFromBeforeDoNotCloseIt) {
  platform::pushKey("a");
  platform::pushKey("b");
  pointerModel.pointer.buttons = 1;  // still held from the click that led here
  // Without the first waits, the typed keys or the held button would close
  // the box at once and leave the release and the key unread.
  scripted::scriptedLoad("release 5 5\nkey x\n");
  ui::showMessage("Can't save.");
  EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u);
  EXPECT_FALSE(platform::keyWaiting());
}

}  // namespace
