// The close question asked from inside the host's pump, in the middle of
// whatever loop was polling. It is an overlay (ui/overlay.h): everything of
// that loop it can disturb is kept and put back on Cancel, so the loop
// carries on as if nothing had happened.
#include "shell/close_question.h"

#include "core/board.h"
#include "filing/board_files.h"
#include "filing/file_prompts.h"
#include "filing/game_files.h"
#include "filing/name_entry.h"
#include "platform/control_flow.h"
#include "platform/pointer.h"
#include "platform/shut_down.h"
#include "shell/program.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
#include "ui/dialog_panel.h"
#include "ui/overlay.h"
#include "ui/save_question.h"

namespace shell {

namespace {

struct QuestionShowing {
  QuestionShowing() { programState.closeQuestionShowing = true; }
  ~QuestionShowing() { programState.closeQuestionShowing = false; }
};

// The same rules as the save questions of Exit in play and in the editor.
bool changedWorkWouldBeLost() {
  if (!puzzle.gameState.modified) return false;
  switch (activeAppState()) {
    case AppState::Playing:
    case AppState::Editing: return preferencesState.preferences.askSaveChange;
    default: return false;
  }
}

// True when the work was written. A name being typed is taken as the
// player would have had it by pressing Enter, replace question included.
bool saveBeforeClosing() {
  const bool editing = activeAppState() == AppState::Editing;
  const std::string typed = filing::saveNameBeingTyped();
  if (!typed.empty() &&
      !filing::confirmReplace(typed, storage::normalizeFileName(typed, editing ? ".XBD" : ".XGM")))
    return false;
  const std::string& name = typed.empty() ? gameFileNames.currentFileName : typed;
  return editing ? filing::saveBoard(name) : filing::saveGame(name);
}

}  // namespace

void answerCloseRequest() {
  if (programState.closeQuestionShowing || !changedWorkWouldBeLost()) platform::shutDown();
  const CoveredLoop loop = ui::keepCoveredLoop(CentredBox);
  int answer = AnswerCancel;
  {
    const QuestionShowing showing;
    platform::mouseHide();
    answer = ui::askYesNoCancel();
  }
  ui::putCoveredLoopBack(loop);
  if (answer == AnswerCancel) return;
  // A save that did not happen (its name entry cancelled, "Can't save.")
  // keeps the program going: the player wanted the work kept.
  if (answer == AnswerYes && !saveBeforeClosing()) {
    ui::putCoveredLoopBack(loop);
    return;
  }
  platform::shutDown();
}

}  // namespace shell
