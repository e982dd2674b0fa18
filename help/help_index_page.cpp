// The help index: eight topics and the exit entry in raised frames, chosen
// by a digit or by a click on an entry's band.
#include "help/help_index_page.h"

#include <string>

#include "help/help_file.h"
#include "help/help_pages.h"
#include "platform/floor_division.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/dialog_waits.h"

namespace help {

namespace {

// Entry c (1..9) stands on text row 2c + 5; its band is y 32c + 56 .. 32c + 87.
constexpr int EntryCount = HelpTopicCount + 1;
constexpr int ExitEntry = 9;

void printAt(int row, int column, std::string_view text) {
  platform::locateText(row, column);
  platform::printText(text, false);
}

void drawIndexPage() {
  platform::clearScreen();
  platform::setTextColor(15);
  printAt(3, 34, "Quarnex Help");
  printAt(5, 30, "Index");
  for (int c = 1; c <= EntryCount; ++c)
    printAt(2 * c + 5, 32, HelpIndexEntries[c == ExitEntry ? 0 : c]);
  printAt(27, 18, "Click on a topic or type a topic number for help.");
  platform::putSprite(150, 20, OrnamentTile, RasterOp::Pset);
  platform::putSprite(458, 20, OrnamentTile, RasterOp::Pset);
  for (int c = 1; c <= EntryCount; ++c) ui::drawBevel(232, 32 * c + 57, 408, 32 * c + 84);
  ui::drawBevel(1, 1, 638, 478);
}

// A one-character key counts by its digit ("1".."9"; anything else is 0);
// a longer key (an arrow, an Alt+letter) opens topic 1.
int topicOfKey(const std::string& key) {
  if (key.size() != 1) return 1;
  return key[0] >= '1' && key[0] <= '9' ? key[0] - '0' : 0;
}

// Only the height counts: the bands run across the whole screen.
int topicOfPointer() {
  const int y = platform::mouseStatus(2);
  return platform::floorDivide(y - 56, 32);
}

}  // namespace

int chooseFromIndex() {
  drawIndexPage();
  const std::string key = ui::waitKeyOrButton();
  ui::waitButtonRelease();
  platform::mouseHide();
  const int t = key.empty() ? topicOfPointer() : topicOfKey(key);
  if (key == std::string(1, ControlKey::Escape) || key == "0" || t == ExitEntry) return HelpLeave;
  return t < 1 || t > HelpTopicCount ? 1 : t;
}

}  // namespace help
