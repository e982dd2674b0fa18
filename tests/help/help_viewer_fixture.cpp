// The help viewer's test folder, its run under a script, and reading the page shown.
#include "tests/help/help_viewer_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/display_flags.h"
#include "help/help_file.h"
#include "help/help_pages.h"
#include "help/help_viewer.h"
#include "hosts/scripted/scripted_host.h"
#include "platform/control_flow.h"
#include "platform/image_block.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "tests/screen_text.h"

namespace fs = std::filesystem;

namespace {

// Resets the shared program state and the scripted host, feeds the viewer a script and turns the
// way the run ends into a bool. The page shown is then worked out from screen text, compared with
// the shipped help file and not with the copy in the test folder, so a page is still recognised
// after a test has cut that copy short. SetUp comes first because it selects graphics mode and
// loads the picture.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path shippedData(const char* name) { return fs::path(QUARNEX_SOURCE_DIR) / "data" / name; }

}  // namespace

void HelpViewerTest::SetUp() {
  ProgramTest::SetUp();
  shell::resetProgramState();
  platform::setScreenMode(ScreenMode::Graphics);
  platform::loadPicture();
}

void HelpViewerTest::TearDown() {
  shell::resetProgramState();
  ProgramTest::TearDown();
}

bool HelpViewerTest::help(std::string_view script) {
  // Each run starts with a fresh clock, keyboard and pointer; the screen
  // stays as the last run left it.
  ScriptedOptions options;
  options.outputDirectory = folder.string();
  scripted::scriptedReset(options);
  platform::clearKeyBuffer();
  platform::resetPolling();
  platform::resetPointer();
  platform::mouseReset();
  platform::mouseHide();
  // Set before each run so that a test can see the viewer clear it.
  displayFlags.screenValid = true;
  scripted::scriptedLoad(script);
  try {
    help::showHelp();
  } catch (const ProgramEnd&) {
    // The host ends a run by throwing ProgramEnd, so landing here means showHelp had not returned
    // by itself.
    return false;
  }
  return true;
}

void HelpViewerTest::writeHelpFile(const std::string& bytes) {
  std::ofstream(folder / "QUARNEX.HLX", std::ios::binary) << bytes;
}

std::string HelpViewerTest::shippedHelpFile() const {
  return readWhole(shippedData("QUARNEX.HLX"));
}

int pageShown() {
  if (screenTextAt(3, 34, 12) == "Quarnex Help") return HelpIndexPage;
  static const std::string file = readWhole(shippedData("QUARNEX.HLX"));
  for (int t = 1; t <= HelpTopicCount; ++t) {
    // The offsets count from 1, while positions in the string count from 0.
    const std::size_t start = HelpTopicOffsets[t] - 1;
    const std::string firstLine = file.substr(start, file.find('\r', start) - start);
    if (screenTextAt(2, 2, static_cast<int>(firstLine.size())) == firstLine) return t;
  }
  return -2;
}

bool spriteAt(int x, int y, int offset) {
  // Both corners belong to the block, so adding 31 spans 32 pixels.
  const ImageBlock shown = platform::getImage(x, y, x + 31, y + 31);
  return std::equal(shown.begin(), shown.end(), SpriteSheet.begin() + offset);
}
