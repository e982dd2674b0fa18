// The Preferences dialog: four push buttons, the three shuffle amounts as
// radio buttons and three check boxes, all working on a copy that OK makes
// the preferences in use. Save writes the copy to QUARNEX.PRF on its own.
#include "filing/preferences_dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/display_flags.h"
#include "platform/clock_random.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "storage/preferences.h"
#include "ui/alt_keys.h"
#include "ui/bevel_button.h"
#include "ui/dialog_waits.h"
#include "ui/message_box.h"

namespace filing {

namespace {

enum Control : int {
  OkButton = 1,
  CancelButton,
  SaveButton,
  DefaultButton,
  FewRadio,
  NormalRadio,
  LotRadio,
  ShowShufflingBox,
  EnableUndoBox,
  AskSaveBox,
};
constexpr int FirstControl = OkButton;
constexpr int LastControl = AskSaveBox;

struct ControlLayout {
  int kind;
  int row;
  int column;
  const char* caption;
  int hotPosition;
};

// Indexed by Control; entry 0 is unused.
constexpr ControlLayout Layout[] = {
    {},
    {PushButton, 21, 58, "   OK   ", 4},
    {PushButton, 21, 44, " Cancel ", 2},
    {PushButton, 21, 30, "  Save  ", 3},
    {PushButton, 21, 16, "Default ", 1},
    {RadioButton, 14, 20, "A Few", 3},
    {RadioButton, 15, 20, "Normal", 1},
    {RadioButton, 16, 20, "A Lot", 3},
    {CheckBox, 13, 48, "Show Shuffling", 4},
    {CheckBox, 15, 48, "Enable Undo/Redo", 8},
    {CheckBox, 17, 48, "Ask 'Save change?'", 1},
};

constexpr double SavedCaptionSeconds = 1.0;
constexpr double SavedCaptionPause = 0.05;

Preferences& working = preferencesState.working;

int hotKeyOf(int id) {
  const ControlLayout& c = Layout[id];
  return std::toupper(static_cast<unsigned char>(c.caption[c.hotPosition - 1]));
}

// Redraws the symbol in a new state; the empty caption leaves the label and
// its underline as they are.
void drawMark(int id, bool on) {
  const ControlLayout& c = Layout[id];
  ui::drawButton(id, c.kind, c.row, c.column, "", on ? ButtonSelected : ButtonEnabled, 0);
}

// Only radio buttons 5..7 ever stand for the amount, whatever the value.
int amountRadio() { return std::clamp(working.shuffleAmount, 1, 3) + FewRadio - 1; }

bool& flagOf(int box) {
  if (box == ShowShufflingBox) return working.showShuffling;
  if (box == EnableUndoBox) return working.undoEnabled;
  return working.askSaveChange;
}

void showWorkingCopy() {
  for (int box : {ShowShufflingBox, AskSaveBox, EnableUndoBox}) {
    if (flagOf(box)) drawMark(box, true);
  }
  drawMark(amountRadio(), true);
}

void drawDialog() {
  displayFlags.screenValid = false;
  platform::fillBox(100, 134, 540, 346, 0);
  ui::drawBevel(100, 134, 540, 346);
  platform::locateText(10, 35);
  platform::printText("Preferences", false);
  for (int id = FirstControl; id <= LastControl; ++id) {
    if (id == FewRadio) {
      platform::locateText(13, 17);
      platform::printText("Amount of Shuffling", false);
    }
    const ControlLayout& c = Layout[id];
    ui::drawButton(id, c.kind, c.row, c.column, c.caption, ButtonEnabled, c.hotPosition);
  }
  working = preferencesState.preferences;
  showWorkingCopy();
}

// 0 for a key that chooses nothing.
int choiceForKey(std::string key) {
  key = ui::translateAltKey(key);
  if (key.size() != 1) return 0;
  if (key[0] == ControlKey::Escape) return CancelButton;
  if (key[0] == ControlKey::Enter || key[0] == ControlKey::CtrlC) return OkButton;
  const int letter = std::toupper(static_cast<unsigned char>(key[0]));
  for (int id = FirstControl; id <= LastControl; ++id) {
    if (hotKeyOf(id) == letter) return id;
  }
  return 0;
}

// The position at release counts; a radio button or check box answers only
// on its symbol, not on its caption.
int choiceForClick() {
  ui::waitButtonRelease();
  const int x = platform::mouseStatus(1);
  const int y = platform::mouseStatus(2);
  for (int id = FirstControl; id <= LastControl; ++id) {
    if (ui::buttonHit(id, x, y)) return id;
  }
  return 0;
}

void drawSaveButton(const char* caption, int hotPosition) {
  const ControlLayout& c = Layout[SaveButton];
  ui::drawButton(SaveButton, PushButton, c.row, c.column, caption, ButtonEnabled, hotPosition);
}

// One second by the game's clock; a clock that passes midnight ends it too.
void holdSavedCaption() {
  const float start = platform::timerSeconds();
  for (;;) {
    const float now = platform::timerSeconds();
    if (now < start || now >= start + SavedCaptionSeconds) return;
    host::sleep(SavedCaptionPause);
  }
}

void saveWorkingCopy() {
  if (!storage::savePreferences(working)) {
    ui::showMessage("Can't save preferences.");
    return;
  }
  drawSaveButton("Saved OK", 0);
  while (!platform::readKey().empty()) {}
  holdSavedCaption();
  drawSaveButton(Layout[SaveButton].caption, Layout[SaveButton].hotPosition);
}

void restoreDefaults() {
  for (int box : {ShowShufflingBox, EnableUndoBox, AskSaveBox}) {
    if (flagOf(box)) drawMark(box, false);
  }
  drawMark(amountRadio(), false);
  working = Preferences{};
  showWorkingCopy();
}

void chooseAmount(int radio) {
  drawMark(amountRadio(), false);
  working.shuffleAmount = radio - FewRadio + 1;
  drawMark(radio, true);
}

void flipFlag(int box) {
  bool& flag = flagOf(box);
  flag = !flag;
  drawMark(box, flag);
}

// True when the choice closes the dialog.
bool act(int choice) {
  switch (choice) {
    case OkButton: preferencesState.preferences = working; return true;
    case CancelButton: return true;
    case SaveButton: saveWorkingCopy(); return false;
    case DefaultButton: restoreDefaults(); return false;
    case FewRadio:
    case NormalRadio:
    case LotRadio: chooseAmount(choice); return false;
    case ShowShufflingBox:
    case EnableUndoBox:
    case AskSaveBox: flipFlag(choice); return false;
    default: return false;
  }
}

}  // namespace

void preferencesDialog() {
  platform::mouseHide();
  drawDialog();
  ui::waitNoInput();
  for (;;) {
    const std::string key = ui::waitKeyOrButton();
    const int choice = key.empty() ? choiceForClick() : choiceForKey(key);
    if (choice == 0) continue;
    platform::mouseHide();
    if (act(choice)) return;
  }
}

}  // namespace filing
