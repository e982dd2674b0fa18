// The bar under every topic page: Index, Prev., Next and Exit, chosen by
// key or by a click on one of the four frames.
#include "help/help_navigation_bar.h"

#include <cctype>
#include <optional>
#include <string>

#include "help/help_file.h"
#include "help/help_pages.h"
#include "platform/floor_division.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/alt_keys.h"
#include "ui/bevel_button.h"
#include "ui/dialog_waits.h"

namespace help {

namespace {

enum class NavigationChoice { Index, Prev, Next, Exit };

constexpr int BarTop = 440;

void drawNavigationBar() {
  platform::locateText(29, 43);
  platform::printText("Index     Prev.     Next      Exit", false);
  for (int a = 1; a <= 4; ++a) ui::drawBevel(80 * a + 240, BarTop, 80 * a + 310, 470);
  // The hot letters: I, P, N and the x of "Exit".
  for (int x : {336, 415, 495, 583}) platform::drawLine(x, 461, x + 7, 461, CurrentColor);
  ui::drawBevel(1, 1, 638, 478);
}

// Everything that is not one of the bar's own keys means Next, so Enter,
// Space, "N" and the Right and Down arrows all read on.
NavigationChoice choiceOfKey(std::string key) {
  key = ui::translateAltKey(key);
  if (key.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (c == ControlKey::Escape || c == 'X') return NavigationChoice::Exit;
    if (c == 'I') return NavigationChoice::Index;
    if (c == 'P') return NavigationChoice::Prev;
    return NavigationChoice::Next;
  }
  if (key.size() == 2 && key[0] == '\0') {
    if (key[1] == ScanCode::Left) return NavigationChoice::Prev;
    if (key[1] == ScanCode::Up) return NavigationChoice::Index;
  }
  return NavigationChoice::Next;
}

// The frames are 80 pixels apart; the band between two frames belongs to
// the one on its right. Nothing when the press is off the bar.
std::optional<NavigationChoice> choiceOfPointer() {
  if (platform::mouseStatus(2) < BarTop) return std::nullopt;
  const int x = platform::mouseStatus(1);
  switch (8 - platform::floorDivide(x + 5, 80)) {
    case 4: return NavigationChoice::Index;
    case 3: return NavigationChoice::Prev;
    case 2: return NavigationChoice::Next;
    case 1: return NavigationChoice::Exit;
    default: return std::nullopt;
  }
}

// A press wins over a key read at the same moment, which is dropped.
NavigationChoice waitForChoice() {
  for (;;) {
    platform::showPointer();
    const std::string key = platform::readKey();
    if (platform::mouseStatus(0) != 0) {
      if (const std::optional<NavigationChoice> choice = choiceOfPointer()) return *choice;
      continue;
    }
    if (!key.empty()) return choiceOfKey(key);
  }
}

int pageAfter(NavigationChoice choice, int topic) {
  switch (choice) {
    case NavigationChoice::Exit: return HelpLeave;
    case NavigationChoice::Index: return HelpIndexPage;
    case NavigationChoice::Prev: return topic == 1 ? HelpIndexPage : topic - 1;
    case NavigationChoice::Next: break;
  }
  return topic == HelpTopicCount ? HelpIndexPage : topic + 1;
}

}  // namespace

int chooseFromNavigationBar(int topic) {
  drawNavigationBar();
  ui::waitNoInput();
  const NavigationChoice choice = waitForChoice();
  platform::mouseHide();
  ui::waitButtonRelease();
  return pageAfter(choice, topic);
}

}  // namespace help
