// The help viewer's course: open the file, page between the index and the
// topics, and on the way out give the game clock back the time spent here.
#include "help/help_viewer.h"

#include <optional>

#include "core/display_flags.h"
#include "core/game_clock.h"
#include "help/help_index_page.h"
#include "help/help_navigation_bar.h"
#include "help/help_pages.h"
#include "help/help_reader.h"
#include "help/help_topic_page.h"
#include "platform/game_folders.h"
#include "ui/message_box.h"

namespace help {

namespace {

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
      ui::showMessage(HelpFileError);
      page = HelpLeave;
    }
  }
}

}  // namespace

void showHelp() {
  displayFlags.screenValid = false;
  // The time spent reading is not game time, also when a closed window
  // unwinds the viewer (the player may cancel the close and play on).
  const ClockPause pause;
  // The file is held in memory only while the viewer runs: leaving closes it.
  const std::optional<HelpRecords> file = openHelpFile(platform::dataFilePath(HelpFileName));
  if (file)
    pageThrough(*file);
  else
    ui::showMessage(HelpFileError);
}

}  // namespace help
