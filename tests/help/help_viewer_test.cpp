// The help viewer as a player meets it: the index and its choice of topic,
// the navigation bar's keys and click zones, the clock after leaving, and a
// help file that is missing or damaged.
#include <filesystem>
#include <string>

#include "core/board.h"
#include "core/display_flags.h"
#include "help/help_file.h"
#include "help/help_pages.h"
#include "platform/clock_random.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "tests/help/help_viewer_fixture.h"
#include "tests/screen_text.h"

namespace {

// Scripts go through the fixture's help call, and the tests then look at the page, single pixels,
// the clock fields or the error box left behind. Tables of PageCase rows cover the keys and
// clicks: each row runs in a viewer opened anew, after a shared prefix that brings it to the right
// page. A row expecting HelpLeave checks only that the viewer returned, while the others need the
// script to run out with the expected page still up.
struct PageCase {
  std::string script;
  int page;  // HelpLeave: the viewer was left
};

class HelpPages : public HelpViewerTest {
 protected:
  // Runs each case from a fresh viewer, `before` first, and checks where
  // it ended.
  void expectPages(const std::string& before, std::initializer_list<PageCase> cases) {
    for (const PageCase& c : cases) {
      const bool left = help(before + c.script);
      if (c.page == HelpLeave) {
        EXPECT_TRUE(left) << c.script;
      } else {
        EXPECT_FALSE(left) << c.script;
        // The page can be read only because the run ended with the viewer still open and its last
        // page on the screen.
        EXPECT_EQ(pageShown(), c.page) << c.script;
      }
    }
  }
};

using HelpIndex = HelpPages;
using HelpNavigation = HelpPages;
using HelpClock = HelpViewerTest;
using HelpFailures = HelpViewerTest;

// Samples the middle of each side: light (15) at the top and left, dark (8) at the bottom and
// right. The rows just outside the top and bottom must match too, so those sides are two pixels
// thick. For (1, 1, 638, 478) that tests rows 0 and 1, and rows 478 and 479, at x = 319.
bool raisedFrame(int x1, int y1, int x2, int y2) {
  const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
  return platform::pixelAt(midX, y1) == 15 && platform::pixelAt(x1, midY) == 15 &&
         platform::pixelAt(midX, y1 - 1) == 15 && platform::pixelAt(midX, y2) == 8 &&
         platform::pixelAt(x2, midY) == 8 && platform::pixelAt(midX, y2 + 1) == 8;
}

}  // namespace

TEST_F(HelpIndex, TextsOrnamentsAndFrames) {
  // An empty script ends the run at the viewer's first wait, which leaves the index drawn.
  EXPECT_FALSE(help(""));
  EXPECT_FALSE(displayFlags.screenValid);
  EXPECT_EQ(screenTextAt(3, 34, 12), "Quarnex Help");
  EXPECT_EQ(screenTextAt(5, 30, 5), "Index");
  for (int c = 1; c <= 9; ++c) {
    // The ninth box shows entry 0, below the eight topics. Boxes are two text rows apart, which is
    // 32 pixels: box 1 has its text on row 7 and its frame from y = 89 to 116, box 9 its text on
    // row 23.
    const std::string_view entry = HelpIndexEntries[c == 9 ? 0 : c];
    EXPECT_EQ(screenTextAt(2 * c + 5, 31, static_cast<int>(entry.size()) + 2),
              " " + std::string(entry) + " ");
    EXPECT_TRUE(raisedFrame(232, 32 * c + 57, 408, 32 * c + 84)) << c;
  }
  EXPECT_EQ(screenTextAt(27, 17, 51), " Click on a topic or type a topic number for help. ");
  EXPECT_TRUE(spriteAt(150, 20, OrnamentTile));
  EXPECT_TRUE(spriteAt(458, 20, OrnamentTile));
  EXPECT_TRUE(raisedFrame(1, 1, 638, 478));
}

TEST_F(HelpIndex, KeysChooseATopicOrLeave) {
  // Only 9, 0 and Esc leave here; the keys that name no topic, such as Enter, a or Alt+B, open
  // topic 1.
  expectPages("", {{"key 3\n", 3},
                   {"key 8\n", 8},
                   {"key Enter\n", 1},
                   {"key a\n", 1},
                   {"key Space\n", 1},
                   {"key Right\n", 1},
                   {"key Alt+B\n", 1},
                   {"key 9\n", HelpLeave},
                   {"key 0\n", HelpLeave},
                   {"key Esc\n", HelpLeave}});
}

TEST_F(HelpIndex, ClicksCountByHeightOnly) {
  // Bands 32 pixels high start at y = 88, and x plays no part. A click at 150 gives (150 - 88) /
  // 32 = 1 in whole numbers, so topic 2; 343 is the last line of topic 8, and 344 to 375 leaves.
  // Heights above or below the bands fall back to topic 1, as unknown keys do.
  expectPages("", {{"click 300 100\n", 1},
                   {"click 300 150\n", 2},
                   {"click 5 150\n", 2},
                   {"click 300 87\n", 1},
                   {"click 300 88\n", 1},
                   {"click 300 120\n", 2},
                   {"click 300 343\n", 8},
                   {"click 300 344\n", HelpLeave},
                   {"click 630 360\n", HelpLeave},
                   {"click 300 375\n", HelpLeave},
                   {"click 300 376\n", 1},
                   {"click 300 30\n", 1},
                   {"click 300 420\n", 1},
                   {"click 300 0\n", 1}});
}

TEST_F(HelpNavigation, TheBarsTextsFramesAndUnderlines) {
  help("key 1\n");
  // The underlines cross the hot letters (and the E's cell by one pixel).
  EXPECT_EQ(screenTextAt(29, 44, 4), "ndex");
  EXPECT_EQ(screenTextAt(29, 54, 4), "rev.");
  EXPECT_EQ(screenTextAt(29, 64, 3), "ext");
  EXPECT_EQ(screenTextAt(29, 75, 2), "it");
  for (int a = 1; a <= 4; ++a) EXPECT_TRUE(raisedFrame(80 * a + 240, 440, 80 * a + 310, 470)) << a;
  // Each underline is eight pixels long, so x and x + 7 are lit and x + 8 is black. With 8-pixel
  // columns the first starts exactly at column 43, (43 - 1) * 8 = 336, while the other three start
  // one pixel to the left of their letter's cell.
  for (int x : {336, 415, 495, 583}) {
    EXPECT_EQ(platform::pixelAt(x, 461), 15) << x;
    EXPECT_EQ(platform::pixelAt(x + 7, 461), 15) << x;
    EXPECT_EQ(platform::pixelAt(x + 8, 461), 0) << x;
  }
  EXPECT_TRUE(raisedFrame(1, 1, 638, 478));
}

TEST_F(HelpNavigation, KeysFromATopic) {
  // On a topic page a digit no longer picks a topic: 7 leads from topic 3 to 4, like the other
  // keys without a meaning of their own. The letters work in either case and with Alt.
  expectPages("key 3\n", {{"key n\n", 4},
                          {"key Enter\n", 4},
                          {"key Space\n", 4},
                          {"key Right\n", 4},
                          {"key Down\n", 4},
                          {"key 7\n", 4},
                          {"key PgDn\n", 4},
                          {"key p\n", 2},
                          {"key P\n", 2},
                          {"key Left\n", 2},
                          {"key Alt+P\n", 2},
                          {"key i\n", HelpIndexPage},
                          {"key Up\n", HelpIndexPage},
                          {"key Alt+I\n", HelpIndexPage},
                          {"key x\n", HelpLeave},
                          {"key X\n", HelpLeave},
                          {"key Esc\n", HelpLeave},
                          {"key Alt+X\n", HelpLeave}});
}

TEST_F(HelpNavigation, NextAndPrevWrapToTheIndex) {
  // The index stands between topic 8 and topic 1 in both directions. From topic 1, seven presses
  // of n reach topic 8 and the eighth reaches the index.
  expectPages(
      "", {
              {"key 8\nkey n\n", HelpIndexPage},
              {"key 1\nkey p\n", HelpIndexPage},
              {"key 7\nkey n\n", 8},
              {"key 2\nkey p\n", 1},
              {"key 1\nkey n\nkey n\nkey n\nkey n\nkey n\nkey n\nkey n\nkey n\n", HelpIndexPage},
              {"key 5\nkey i\nkey 6\n", 6},  // the index works again after a topic
          });
}

TEST_F(HelpNavigation, ClickZonesOfTheBar) {
  // The zones run from x = 315 to 634 and begin at y = 440, a little wider than the drawn frames,
  // which span 320 to 630. Clicks one pixel outside leave topic 3 on the screen.
  expectPages("key 3\n", {{"click 350 455\n", HelpIndexPage},
                          {"click 600 455\n", HelpLeave},
                          {"click 600 300\n", 3},
                          {"click 430 455\n", 2},
                          {"click 510 455\n", 4},
                          {"click 315 440\n", HelpIndexPage},
                          {"click 314 455\n", 3},
                          {"click 600 439\n", 3},
                          {"click 634 479\n", HelpLeave},
                          {"click 635 455\n", 3},
                          {"click 100 460\n", 3}});
}

TEST_F(HelpNavigation, AClickOffTheBarKeepsWaiting) {
  // Ignored presses do not stop the bar from taking the next choice.
  EXPECT_TRUE(help("key 3\nclick 600 300\nclick 100 460\nkey x\n"));
}

TEST_F(HelpClock, TheElapsedGameTimeIsTheSameAfterLeaving) {
  const float entry = platform::timerSeconds();
  // The game is set up as 75 seconds old at the moment help opens.
  puzzle.gameState.clock.startTime = entry - 75.0f;
  puzzle.gameState.clock.clockNow = entry;
  ASSERT_TRUE(help("wait 40\nkey 2\nwait 300\nkey n\nwait 7\nkey Esc\n"));
  EXPECT_GT(platform::timerSeconds() - entry, 340.0f);
  EXPECT_FLOAT_EQ(puzzle.gameState.clock.clockNow, platform::timerSeconds());
  // The waits come to 347 seconds. clockNow has caught up with the timer, so startTime must have
  // moved by the same amount for the gap to stay at 75.
  EXPECT_NEAR(puzzle.gameState.clock.clockNow - puzzle.gameState.clock.startTime, 75.0f, 0.01f);
}

TEST_F(HelpClock, AStoppedClockIsLeftAsItStood) {
  // With the board solved the clock no longer runs, so neither field may be shifted; the checks
  // below are therefore exact.
  puzzle.gameState.solvedNow = true;
  puzzle.gameState.clock.startTime = 100.0f;
  puzzle.gameState.clock.clockNow = 160.0f;
  ASSERT_TRUE(help("wait 40\nkey 1\nwait 30\nkey x\n"));
  EXPECT_EQ(puzzle.gameState.clock.startTime, 100.0f);
  EXPECT_EQ(puzzle.gameState.clock.clockNow, 160.0f);
}

TEST_F(HelpFailures, AMissingFileShowsTheMessageAndLeaves) {
  std::filesystem::remove(folder / "QUARNEX.HLX");
  EXPECT_FALSE(help("wait 1\n"));  // the run ends while the message waits
  EXPECT_EQ(screenTextAt(14, 26, 28), "  QUARNEX.HLX file error.   ");
  EXPECT_FALSE(displayFlags.screenValid);

  platform::clearScreen();
  // The diagonal passes through (320, 240), under the message box, so its colour there shows
  // whether the background was restored. The other two points lie off the line, and (300, 1) is
  // where a page's outer frame would have left a light pixel.
  platform::drawLine(0, 0, 639, 479, 4);
  ASSERT_TRUE(help("key a\n"));
  // The caller's screen is back under the box, and no page was drawn.
  EXPECT_EQ(platform::pixelAt(320, 240), 4);
  EXPECT_EQ(platform::pixelAt(320, 200), 0);
  EXPECT_EQ(platform::pixelAt(300, 1), 0);
}

TEST_F(HelpFailures, AFolderInTheFilesPlaceIsAFailureToo) {
  std::filesystem::remove(folder / "QUARNEX.HLX");
  // A folder passes a plain test for existence, and some systems even let it be opened, so the
  // failure has to be noticed in reading as well.
  std::filesystem::create_directory(folder / "QUARNEX.HLX");
  EXPECT_FALSE(help("wait 1\n"));
  EXPECT_EQ(screenTextAt(14, 26, 28), "  QUARNEX.HLX file error.   ");
}

TEST_F(HelpFailures, ATopicWithoutItsEndStopsAtTheEndOfTheFile) {
  // Topic 8 runs to the end of the file: its text shows, then the message,
  // and closing the message leaves the viewer.
  const std::string file = shippedHelpFile();
  // Cuts the file just before topic 8's end mark; the search starts at the topic's zero-based
  // position so that an earlier topic's mark is not found.
  writeHelpFile(file.substr(0, file.find(HelpTopicEnd, HelpTopicOffsets[8] - 1)));
  EXPECT_FALSE(help("key 8\n"));
  EXPECT_EQ(pageShown(), 8);
  EXPECT_EQ(screenTextAt(14, 26, 28), "  QUARNEX.HLX file error.   ");
  EXPECT_TRUE(help("key 8\nkey a\n"));
  // A topic whose first record lies past the end of a cut-off file.
  writeHelpFile(file.substr(0, HelpTopicOffsets[5] - 10));
  // The cut keeps nine bytes fewer than would reach topic 5's zero-based start.
  EXPECT_TRUE(help("key 4\nkey n\nkey a\n"));
  // Without a key to close the message, the script runs out while it is still up.
  EXPECT_FALSE(help("key 6\n"));
  EXPECT_EQ(screenTextAt(14, 26, 28), "  QUARNEX.HLX file error.   ");
}
