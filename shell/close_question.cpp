// The close question asked from inside the host's pump, in the middle of
// whatever loop was polling. It keeps everything of that loop it draws over
// or changes (the pixels under the box, the button table, the text cursor
// and colour, the pointer's visibility) and puts it back on Cancel, so the
// loop carries on as if nothing had happened.
#include "shell/close_question.h"

#include <array>

#include "core/board.h"
#include "platform/control_flow.h"
#include "platform/image_block.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/shut_down.h"
#include "shell/program.h"
#include "storage/board_files.h"
#include "storage/game_files.h"
#include "storage/name_entry.h"
#include "storage/preferences.h"
#include "ui/dialog_kit_state.h"
#include "ui/save_question.h"

namespace {

// The question's box, as askYesNoCancel draws it.
constexpr int BoxLeft = 170, BoxTop = 190, BoxRight = 470, BoxBottom = 290;

struct QuestionShowing {
  QuestionShowing() { programState.closeQuestionShowing = true; }
  ~QuestionShowing() { programState.closeQuestionShowing = false; }
};

// The same rules as the save questions of Exit in play and in the editor.
bool changedWorkWouldBeLost() {
  if (!gameState.modified) return false;
  switch (activeAppState()) {
    case AppState::Playing:
    case AppState::Editing: return preferences.askSaveChange;
    default: return false;
  }
}

struct InterruptedLoop {
  ImageBlock covered;
  std::array<ButtonEntry, ButtonTableSize> buttons;
  int cursorRow, cursorColumn, textColor;
  bool pointerShown;
};

InterruptedLoop keepInterruptedLoop() {
  return {getImage(BoxLeft, BoxTop, BoxRight, BoxBottom),
          ButtonTable,
          screen.cursorRow,
          screen.cursorColumn,
          screen.textColor,
          pointer.shown};
}

void putBack(const InterruptedLoop& loop) {
  mouseHide();
  putImage(BoxLeft, BoxTop, loop.covered, RasterOp::Pset);
  ButtonTable = loop.buttons;
  locateText(loop.cursorRow, loop.cursorColumn);
  setTextColor(loop.textColor);
  if (loop.pointerShown) mouseShow();
}

void saveBeforeClosing() {
  const std::string typed = saveNameBeingTyped();
  fileName = typed.empty() ? currentFileName : typed;
  if (activeAppState() == AppState::Editing)
    saveBoard();
  else
    saveGame();
}

}  // namespace

void answerCloseRequest() {
  if (programState.closeQuestionShowing || !changedWorkWouldBeLost()) shutDown();
  const InterruptedLoop loop = keepInterruptedLoop();
  int answer = AnswerCancel;
  {
    const QuestionShowing showing;
    mouseHide();
    answer = askYesNoCancel();
  }
  putBack(loop);
  if (answer == AnswerCancel) return;
  if (answer == AnswerYes) saveBeforeClosing();
  shutDown();
}
