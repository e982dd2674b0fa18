// The help viewer inside the whole program: reached from the board-selection
// screen and from the play menu, and each screen whole again afterwards.
#include <string>

#include "core/board.h"
#include "help/help_pages.h"
#include "tests/help/help_viewer_fixture.h"
#include "tests/screen_text.h"
#include "tests/shell/program_fixture.h"

namespace {

using HelpInTheProgram = ProgramTest;

// Fixed spots of screen text tell which screen is up, and scripts passed to run bring the program
// there. Each longer script repeats the shorter one in full before it leaves help, so both runs
// pass through the same point. Game time is the gap between two clock fields.
bool onSelectionScreen() { return screenTextAt(28, 54, 8) == "Open Boa"; }
bool onPlayScreen() { return screenTextAt(18, 56, 5) == "Moves"; }

float elapsedGameTime() { return gameState.clock.clockNow - gameState.clock.startTime; }

}  // namespace

TEST_F(HelpInTheProgram, FromTheBoardSelectionScreen) {
  const std::string intoHelp = std::string(PastTheTitle) + "key Right\nkey h\n";
  run(intoHelp);
  EXPECT_EQ(pageShown(), HelpIndexPage);
  run(intoHelp + "key 4\nkey x\n");
  EXPECT_TRUE(onSelectionScreen());
  EXPECT_EQ(gameState.lastBoardChoice, 6);
}

TEST_F(HelpInTheProgram, FromThePlayMenuWithTheClockHeld) {
  const std::string playing = std::string(PastTheTitle) + "key Enter\nwait 2\nwait 10\n";
  run(playing);
  ASSERT_TRUE(onPlayScreen());
  const float beforeHelp = elapsedGameTime();
  EXPECT_GT(beforeHelp, 10.0f);

  const std::string intoHelp = playing + "key Alt+H\nkey h\n";
  run(intoHelp);
  EXPECT_EQ(pageShown(), HelpIndexPage);
  run(intoHelp + "wait 100\nkey 2\nwait 200\nkey Esc\n");
  EXPECT_TRUE(onPlayScreen());
  // The waits inside help add up to 300 seconds, so a clock left running there would miss this
  // half-second tolerance by far.
  EXPECT_NEAR(elapsedGameTime(), beforeHelp, 0.5f);
}
