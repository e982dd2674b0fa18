// The steps the game and board file operations share.
#include "filing/file_prompts.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "filing/file_chooser.h"
#include "filing/game_files.h"
#include "filing/name_entry.h"
#include "platform/pointer.h"
#include "storage/file_names.h"
#include "ui/dialog_area.h"
#include "ui/dialog_panel.h"
#include "ui/message_box.h"
#include "ui/save_question.h"

namespace filing {

namespace {

// A Yes/No/Cancel question over the middle of the screen, which is put back
// afterwards.
int askOverTheScreen(std::string_view question) {
  ui::saveDialogArea(CentredBox);
  platform::mouseHide();
  const int answer = ui::askYesNoCancel(question);
  platform::mouseHide();
  ui::restoreDialogArea(CentredBox);
  return answer;
}

// The short name is the one typed when only the extension was added to it
// (or it was typed with its extension).
bool typedAsItIs(const std::string& typed, const std::string& shortName) {
  return shortName == typed || shortName.substr(0, shortName.find('.')) == typed;
}

// Asks until the player gives a name that may be written, or cancels.
std::optional<std::string> askSaveTarget(std::string_view prompt, std::string_view extension) {
  std::string typed;
  for (;;) {
    typed = askSaveName(prompt, typed);
    if (typed.empty()) return std::nullopt;
    const std::string shortName = storage::normalizeFileName(typed, extension);
    if (confirmReplace(typed, shortName)) return shortName;
  }
}

}  // namespace

bool confirmReplace(const std::string& typed, const std::string& shortName) {
  const std::string onDisk = storage::existingFileName(shortName);
  if (onDisk.empty() || (onDisk == shortName && typedAsItIs(typed, shortName))) return true;
  return askOverTheScreen("Replace " + onDisk + "?") == AnswerYes;
}

std::optional<std::string> takeSaveName(std::string_view prompt, std::string_view extension,
                                        const std::string& name) {
  const std::optional<std::string> shortName =
      name.empty() ? askSaveTarget(prompt, extension) : storage::normalizeFileName(name, extension);
  // Set before the write: after a failure "Save" tries the same name again.
  if (shortName) gameFileNames.currentFileName = *shortName;
  return shortName;
}

bool writeSavedFile(const std::string& name, std::string_view bytes) {
  if (!storage::writeNamedFile(name, bytes)) {
    ui::showMessage("Can't save.");
    return false;
  }
  puzzle.gameState.modified = false;
  return true;
}

std::string askOpenName(std::string_view extension, std::string_view prompt) {
  platform::mouseHide();
  showDirectory(extension);
  std::string name;
  enterText(prompt, name);
  platform::mouseHide();
  displayFlags.screenValid = false;  // the listing covered the whole screen
  return name;
}

int askSaveBefore(SaveOperation save) {
  const int answer = askOverTheScreen(SaveQuestion);
  if (answer == AnswerYes && !save(gameFileNames.currentFileName)) return AnswerCancel;
  return answer;
}

}  // namespace filing
