// The steps the game and board file operations share.
#include "storage/file_prompts.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "platform/pointer.h"
#include "storage/file_chooser.h"
#include "storage/file_names.h"
#include "storage/game_files.h"
#include "storage/name_entry.h"
#include "ui/dialog_area.h"
#include "ui/dialog_panel.h"
#include "ui/message_box.h"
#include "ui/save_question.h"

bool takeSaveName(std::string_view prompt, std::string_view extension) {
  if (fileName.empty()) fileName = askSaveName(prompt);
  if (fileName.empty()) return false;
  fileName = normalizeFileName(fileName, extension);
  // Set before the write: after a failure "Save" tries the same name again.
  currentFileName = fileName;
  return true;
}

void writeSavedFile(std::string_view bytes) {
  if (writeNamedFile(fileName, bytes)) {
    gameState.modified = false;
  } else {
    showMessage("Can't save.");
  }
}

std::string askOpenName(std::string_view extension, std::string_view prompt) {
  mouseHide();
  showDirectory(extension);
  std::string name;
  enterText(prompt, name);
  mouseHide();
  screenValid = false;  // the listing covered the whole screen
  return name;
}

int askSaveBefore(void (*save)()) {
  saveDialogArea(CentredBox);
  mouseHide();
  const int answer = askYesNoCancel();
  mouseHide();
  restoreDialogArea(CentredBox);
  if (answer == AnswerYes) {
    fileName = currentFileName;
    save();
  }
  return answer;
}
