// A question with Yes, No and Cancel, answered by key or by
// clicking a button. The callers save and restore the screen under it.
#include "ui/save_question.h"

#include <cctype>

#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/alt_keys.h"
#include "ui/bevel_button.h"
#include "ui/dialog_panel.h"
#include "ui/dialog_waits.h"

namespace ui {

namespace {

void drawQuestion(std::string_view question) {
  drawDialogPanel(CentredBox);
  platform::locateText(14, 24);
  platform::printText(question, true);
  drawButton(AnswerYes, PushButton, 17, 49, "  Yes   ", ButtonEnabled, 3);
  drawButton(AnswerNo, PushButton, 17, 37, "   No   ", ButtonEnabled, 4);
  drawButton(AnswerCancel, PushButton, 17, 25, " Cancel ", ButtonEnabled, 2);
}

// 0 for a key that answers nothing.
int answerForKey(std::string key) {
  key = translateAltKey(key);
  if (key.size() != 1) return 0;
  switch (std::toupper(static_cast<unsigned char>(key[0]))) {
    case ControlKey::Escape:
    case 'C': return AnswerCancel;
    case ControlKey::Enter:
    case ControlKey::CtrlC:
    case 'Y': return AnswerYes;
    case 'N': return AnswerNo;
    default: return 0;
  }
}

// The position at release counts, as in every dialog.
int answerForClick() {
  waitButtonRelease();
  int x = platform::mouseStatus(1);
  int y = platform::mouseStatus(2);
  for (int id : {AnswerYes, AnswerCancel, AnswerNo}) {
    if (buttonHit(id, x, y)) return id;
  }
  return 0;
}

}  // namespace

int askYesNoCancel(std::string_view question) {
  drawQuestion(question);
  waitNoInput();
  for (;;) {
    std::string key = waitKeyOrButton();
    int answer = key.empty() ? answerForClick() : answerForKey(key);
    if (answer != 0) return answer;
  }
}

}  // namespace ui
