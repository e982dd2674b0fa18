// The one-line name entry box: prompt, sunken text field, OK and Cancel.
// Every typed name goes through here: file names to save and open, and the
// player's name for a best result. Above a file listing the box moves to
// the top of the screen so the names stay readable.
#include "filing/name_entry.h"

#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"
#include "ui/dialog_panel.h"
#include "ui/dialog_waits.h"

NameEntryState nameEntryState;

namespace filing {

namespace {

// Makes an entry's text the one showing, and the one below it again when
// the entry is left, however it is left.
struct ShowingEntry {
  const std::string* belowText;
  bool belowSaveName;
  ShowingEntry(const std::string& text, bool saveName)
      : belowText(nameEntryState.typedText), belowSaveName(nameEntryState.typingSaveName) {
    nameEntryState.typedText = &text;
    nameEntryState.typingSaveName = saveName;
  }
  ~ShowingEntry() {
    nameEntryState.typedText = belowText;
    nameEntryState.typingSaveName = belowSaveName;
  }
  ShowingEntry(const ShowingEntry&) = delete;
  ShowingEntry& operator=(const ShowingEntry&) = delete;
};

constexpr std::size_t MaxTextLength = 30;
constexpr int FieldColumn = 25;
enum EntryButton : int { OkButton = 1, CancelButton = 2 };

// Here Alt+O and Alt+C are the buttons, so the plain letters can be typed.
constexpr int AltOScan = ScanCode::altLetter('O');
constexpr int AltCScan = ScanCode::altLetter('C');

// Pixel and text-row offsets of the whole box.
struct BoxPlace {
  int dy;
  int rows;
};

void drawEntryBox(std::string_view prompt, BoxPlace at) {
  ui::drawDialogPanel(ui::raised(EntryBox, at.dy));
  platform::locateText(13 - at.rows, FieldColumn);
  platform::printText(prompt, true);
  ui::drawBevel(456, 242 - at.dy, 180, 217 - at.dy);  // corners exchanged: sunken
  platform::locateText(15 - at.rows, FieldColumn);
  platform::printText("_", false);
  ui::drawButton(OkButton, PushButton, 17 - at.rows, 49, "   OK   ", ButtonEnabled, 4);
  ui::drawButton(CancelButton, PushButton, 17 - at.rows, 25, " Cancel ", ButtonEnabled, 2);
}

// What one key does to the text; true when the entry is finished.
bool takeKey(std::string key, std::string& text, BoxPlace at) {
  if (key.size() == 2) {
    if (key[1] == AltCScan)
      key = std::string(1, ControlKey::Escape);
    else if (key[1] == AltOScan)
      key = std::string(1, ControlKey::Enter);
    else
      return false;
  }
  const char c = key[0];
  if (c == ControlKey::Escape) {
    text.clear();
    return true;
  }
  if (c == ControlKey::Enter || c == ControlKey::CtrlC) return !text.empty();
  const int row = 15 - at.rows;
  const int length = static_cast<int>(text.size());
  if (c == ControlKey::Backspace) {
    if (length == 0) return false;
    platform::mouseHide();
    platform::locateText(row, FieldColumn + length - 1);
    platform::printText("_ ", false);
    text.pop_back();
    return false;
  }
  if (text.size() >= MaxTextLength) return false;
  platform::mouseHide();
  platform::locateText(row, FieldColumn + length);
  platform::printText(key, false);
  platform::printText("_", false);
  text += c;
  return false;
}

// The position at the release counts.
bool takeClick(std::string& text) {
  ui::waitButtonRelease();
  const int x = platform::mouseStatus(1);
  const int y = platform::mouseStatus(2);
  if (ui::buttonHit(OkButton, x, y)) return !text.empty();
  if (ui::buttonHit(CancelButton, x, y)) {
    text.clear();
    return true;
  }
  return false;
}

}  // namespace

namespace {

// The field as if `kept` had just been typed into it.
void typeIn(std::string_view kept, std::string& text, BoxPlace at) {
  for (char c : kept) takeKey(std::string(1, c), text, at);
}

// An entry that says what it asks for (see saveNameBeingTyped), starting
// with `kept` in its field.
void enterTextFor(std::string_view prompt, std::string& text, bool saveName,
                  std::string_view kept = {}) {
  const BoxPlace at = nameEntryState.listingShown ? BoxPlace{160, 10} : BoxPlace{0, 0};
  drawEntryBox(prompt, at);
  text.clear();
  typeIn(kept, text, at);
  const ShowingEntry showing(text, saveName);
  ui::waitNoInput();
  for (;;) {
    const std::string key = ui::waitKeyOrButton();
    if (key.empty() ? takeClick(text) : takeKey(key, text, at)) break;
  }
  nameEntryState.listingShown = false;
  platform::locateText(1, 1);
}

std::string askNameFor(std::string_view prompt, bool saveName, std::string_view kept = {}) {
  ui::saveDialogArea(EntryBox);
  platform::mouseHide();
  std::string name;
  enterTextFor(prompt, name, saveName, kept);
  platform::mouseHide();
  ui::restoreDialogArea(EntryBox);
  return name;
}

}  // namespace

void enterText(std::string_view prompt, std::string& text) { enterTextFor(prompt, text, false); }

std::string askName(std::string_view prompt) { return askNameFor(prompt, false); }

std::string askSaveName(std::string_view prompt, std::string_view kept) {
  return askNameFor(prompt, true, kept);
}

std::string saveNameBeingTyped() {
  const NameEntryState& s = nameEntryState;
  return s.typedText && s.typingSaveName ? *s.typedText : std::string();
}

void resetNameEntry() { nameEntryState = NameEntryState{}; }

}  // namespace filing
