// The window's close button over whatever shows: Cancel returns to it
// exactly as it was (the pixels, the typed name, the dialog's buttons), Yes
// saves under the name being typed into a save's name entry or asks for
// one, a second close ends at once, and nothing is asked when nothing
// would be lost.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/board.h"
#include "filing/game_files.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

using CloseQuestion = ProgramTest;

TEST_F(CloseQuestion, CancelReturnsToWhatShowedExactlyAsItWas) {
  // Open... asks its own save question first, which the close question
  // covers exactly; a cancelled Open... then starts the game's play afresh.
  struct Case {
    const char* what;
    std::string opener, closer;
    bool questionLooksNew = true, gameStillChanged = true;
  } cases[] = {
      {"the play screen", "", ""},
      {"a pull-down menu", "key Alt+M\n", "key Esc\n"},
      {"the preferences", "key Alt+O\ntype p\n", "key Esc\n"},
      {"a save's name entry", "key Alt+Q\ntype a\ntype abc\n", "key Esc\n"},
      {"the save question of Open...", "key Alt+Q\ntype o\n", "key N\nkey Esc\n", false, false},
      {"the listing of Open...", "key Alt+Q\ntype o\nkey N\n", "key Esc\n", true, false},
      {"help", "key Alt+H\nkey h\n", "key Esc\nkey Esc\n"},
      {"the about box", "key Alt+A\n", "key Esc\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(ChangedGame + c.opener +
                  "dump before.att\nclose\ndump asked.att\nkey C\ndump after.att\n" + c.closer +
                  "wait 1\n"),
              0)
        << c.what;
    const std::string before = bytesOf(folder / "before.att");
    ASSERT_EQ(before.size(), 307200u) << c.what;
    EXPECT_EQ(bytesOf(folder / "asked.att") != before, c.questionLooksNew) << c.what;
    EXPECT_TRUE(bytesOf(folder / "after.att") == before) << c.what;
    EXPECT_EQ(shell::activeAppState(), AppState::Playing) << c.what;
    EXPECT_EQ(puzzle.gameState.modified, c.gameStillChanged) << c.what;
    EXPECT_EQ(screen.mode, ScreenMode::Graphics) << c.what;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 0u) << c.what;
  }
}

TEST_F(CloseQuestion, TheInterruptedDialogsButtonsStillAnswerAfterCancel) {
  // Preferences' Cancel button (row 21, column 44) and the entry's OK (row
  // 17, column 49) were drawn over by the question's own buttons.
  run(ChangedGame + "key Alt+O\ntype p\nclose\nkey C\nclick 380 329\ndump after.att\n");
  run(ChangedGame + "dump play.att\n");
  EXPECT_TRUE(bytesOf(folder / "after.att") == bytesOf(folder / "play.att"));
  run(ChangedGame + "key Alt+Q\ntype a\ntype abc\nclose\nkey C\nclick 410 264\nwait 1\n");
  EXPECT_TRUE(fs::exists(folder / "abc.XGM"));  // the typed name was kept
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_FALSE(puzzle.gameState.modified);
}

TEST_F(CloseQuestion, YesSavesUnderTheNameBeingTypedOrAsksForOne) {
  struct Case {
    const char* what;
    std::string script;
    const char* saved;
    const char* notSaved;
  } cases[] = {
      {"a save's entry with a name", ChangedGame + "key Alt+Q\ntype a\ntype abc\nclose\nkey Y\n",
       "abc.XGM", nullptr},
      {"no entry: asks", ChangedGame + "close\nkey Y\ntype MINE\nkey Enter\n", "MINE.XGM", nullptr},
      {"an open's entry is no save name",
       ChangedGame + "key Alt+Q\ntype o\nkey N\ntype xyz\nclose\nkey Y\ntype MINE\nkey Enter\n",
       "MINE.XGM", "xyz.XGM"},
      {"the editor's save entry", ChangedBoard + "key Alt+E\nkey A\ntype brd\nclose\nkey Y\n",
       "brd.XBD", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script + "wait 1\n"), 0) << c.what;
    EXPECT_TRUE(fs::exists(folder / c.saved)) << c.what;
    if (c.notSaved) {
      EXPECT_FALSE(fs::exists(folder / c.notSaved)) << c.what;
    }
    EXPECT_EQ(screen.mode, ScreenMode::Text) << c.what;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 1u) << c.what;  // ended before the wait
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 3)
        << c.what;  // the data files and the one saved
    fs::remove(folder / c.saved);
  }
}

TEST_F(CloseQuestion, EndsAtOnceWhenNothingWouldBeLostOrWhenClosedAgain) {
  struct Case {
    const char* what;
    std::string script;
  } cases[] = {
      {"an unchanged game", std::string(PastTheTitle) + "key Enter\nwait 2\nclose\n"},
      {"the selection screen", std::string(PastTheTitle) + "close\n"},
      {"closed again at the question", ChangedGame + "key Alt+M\nclose\nclose\n"},
      {"No", ChangedGame + "key Alt+O\ntype p\nclose\nkey N\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script + "key Esc\n"), 0) << c.what;
    EXPECT_EQ(screen.mode, ScreenMode::Text) << c.what;
    EXPECT_EQ(scripted::scriptedCommandsLeft(), 1u) << c.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 2)
        << c.what;  // the data files alone: nothing was saved
  }
}

// A message box keeps the screen under it in the dialog save area; the
// close question's own name entry uses that area too, and a cancelled
// entry must leave the message box's copy whole for it to put back.
TEST_F(CloseQuestion, AMessageBoxStillPutsBackItsScreenAfterTheQuestion) {
  const std::string highScore = "key Alt+H\ntype s\n";  // board 2 has no result yet
  run(ChangedGame + "dump play.att\n" + highScore + "key Enter\nwait 1\ndump plain.att\n");
  run(ChangedGame + highScore + "close\nkey y\nkey Esc\nkey Enter\nwait 1\ndump after.att\n");
  EXPECT_EQ(shell::activeAppState(), AppState::Playing);
  EXPECT_TRUE(puzzle.gameState.modified);
  EXPECT_TRUE(bytesOf(folder / "after.att") == bytesOf(folder / "plain.att"));
}

}  // namespace
