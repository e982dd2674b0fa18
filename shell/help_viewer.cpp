// The help viewer's course: open the file, page between the index and the
// topics, and on the way out give the game clock back the time spent here.
#include "shell/help_viewer.h"

#include <optional>

#include "core/board.h"
#include "core/display_flags.h"
#include "platform/clock_random.h"
#include "platform/game_folders.h"
#include "shell/dialog_kit.h"
#include "shell/help_pages.h"
#include "shell/help_reader.h"

namespace {

// Moves the clock on by the time spent reading, so the elapsed game time
// excludes it. Runs however the viewer is left, also when a closed window
// unwinds it (the player may cancel the close and play on). A stopped
// clock (a solved game) is left alone: the time it shows must not change
// because the player read help, and an undo later resumes it from where
// it stood.
struct ClockAdjustment {
  float entryTime;
  ~ClockAdjustment() {
    if (gameState.solvedNow) return;
    const float now = timerSeconds();
    gameState.startTime += now - entryTime;
    gameState.clockNow = now;
  }
};

void pageThrough(const HelpRecords& file) {
  int page = HelpIndexPage;
  while (page != HelpLeave) {
    if (page == HelpIndexPage) {
      page = chooseFromIndex();
    } else if (drawTopicPage(file, page)) {
      page = chooseFromNavigationBar(page);
    } else {
      // The topic's "\" is missing: its text stands to the end of the
      // file, and the damaged file is reported like any other failure.
      showMessage(HelpFileError);
      page = HelpLeave;
    }
  }
}

}  // namespace

void showHelp() {
  screenValid = false;
  const ClockAdjustment adjustment{timerSeconds()};
  // The file is held in memory only while the viewer runs: leaving closes it.
  const std::optional<HelpRecords> file = openHelpFile(dataFilePath(HelpFileName));
  if (file)
    pageThrough(*file);
  else
    showMessage(HelpFileError);
}
