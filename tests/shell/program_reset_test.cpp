// The one reset: after a game has been played and every subsystem's state
// has been changed, resetProgramState gives each state struct back its
// value-initialised form. A struct left out of the reset fails here.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/board.h"
#include "core/display_flags.h"
#include "core/undo_lists.h"
#include "editor/edit_menus.h"
#include "editor/editor_loop.h"
#include "filing/game_files.h"
#include "filing/name_entry.h"
#include "platform/clock_random.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/sound_queue.h"
#include "play/hints.h"
#include "play/keyboard_cursor.h"
#include "play/play_menus.h"
#include "shell/end_request.h"
#include "shell/program.h"
#include "storage/preferences.h"
#include "storage/score_file.h"
#include "tests/shell/program_fixture.h"
#include "ui/dialog_kit_state.h"
#include "ui/pull_down_menu.h"

namespace {

using ProgramReset = ProgramTest;

// A state struct, the entry of stateResets that resets it, how to change
// it, and whether it is at start-up.
struct StateCase {
  std::string name;
  std::string reset;
  std::function<void()> change;
  std::function<bool()> atStartUp;
};

template <typename T>
bool valueInitialised(const T& state) {
  return state == T{};
}

// The screen's change count only grows, so a host never takes the reset
// frame for one it has shown; the idle detection takes that frame as seen.
bool screenAtStartUp() {
  Screen fresh;
  fresh.changeCount = screen.changeCount;
  return screen == fresh;
}

bool pollAtStartUp() { return pollState == PollState{.changeCountAtLastPoll = screen.changeCount}; }

// Start-up loads the play set; the menu bar itself knows no set of its own.
bool menuBarAtStartUp() { return menuBarState == MenuBarState{&PlayMenuSet}; }

bool soundQueueAtStartUp() {
  return platform::soundQueueEmpty() && platform::takeSoundLog().empty();
}

const StateCase States[] = {
    {"puzzle", "puzzle",
     [] {
       puzzle.board[3][4] = 1;
       puzzle.gameState.clock.startTime = 5;
     },
     [] { return valueInitialised(puzzle); }},
    {"displayFlags", "displayFlags", [] { displayFlags.screenValid = true; },
     [] { return valueInitialised(displayFlags); }},
    {"moveHistory", "moveHistory", [] { moveHistory.redoCount = 3; },
     [] { return valueInitialised(moveHistory); }},
    {"keyboardCursor", "keyboardCursor", [] { keyboardCursor.x += 18; },
     [] { return valueInitialised(keyboardCursor); }},
    {"dialogKit", "dialogKit", [] { dialogKit.buttonTable[4].left = 9; },
     [] { return valueInitialised(dialogKit); }},
    {"menuBarState", "menuBarState", [] { editor::loadEditMenuSet(); }, menuBarAtStartUp},
    {"programState", "programState", [] { programState.closeQuestionShowing = true; },
     [] { return valueInitialised(programState); }},
    {"rescueState", "rescueState", [] { rescueState.gameName = "RESCUE2.XGM"; },
     [] { return valueInitialised(rescueState); }},
    {"hintState", "hintState",
     [] {
       hintState.moves.push_back({3, 4, 10});
     },
     [] { return valueInitialised(hintState); }},
    {"gameFileNames", "gameFileNames and nameEntryState",
     [] { gameFileNames.currentFileName = "A.XGM"; },
     [] { return valueInitialised(gameFileNames); }},
    {"nameEntryState", "gameFileNames and nameEntryState",
     [] { nameEntryState.listingShown = true; }, [] { return valueInitialised(nameEntryState); }},
    {"preferencesState", "preferencesState", [] { preferencesState.working.shuffleAmount = 3; },
     [] { return valueInitialised(preferencesState); }},
    {"scoreRecord", "scoreRecord", [] { scoreRecord.name = "Somebody"; },
     [] { return valueInitialised(scoreRecord); }},
    {"editorState", "editorState", [] { editorState.brush = 12; },
     [] { return valueInitialised(editorState); }},
    {"soundModel", "soundModel and the sound queue", [] { platform::playMusic("L16>"); },
     [] { return valueInitialised(soundModel); }},
    {"sound queue", "soundModel and the sound queue", [] { platform::playTone(440, 1); },
     soundQueueAtStartUp},
    {"pointerModel", "pointerModel", [] { platform::showCursor(100, 100); },
     [] { return valueInitialised(pointerModel); }},
    {"keyboardModel", "keyboardModel", [] { platform::pushKey("q"); },
     [] { return valueInitialised(keyboardModel); }},
    {"pollState", "pollState", [] { platform::noteInputActivity(); }, pollAtStartUp},
    {"randomGenerator", "randomGenerator", [] { platform::randomUnit(); },
     [] { return valueInitialised(randomGenerator); }},
    {"screen", "screen", [] { platform::fillBox(0, 0, 9, 9, 4); }, screenAtStartUp},
    {"SpriteSheet", "SpriteSheet", [] { SpriteSheet[0] = 32; },
     [] { return valueInitialised(SpriteSheet); }},
    {"HighlightBar", "HighlightBar", [] { highlightBar = platform::getImage(0, 0, 138, 15); },
     [] { return valueInitialised(highlightBar); }},
};

TEST_F(ProgramReset, EveryStateIsBackAtStartUpAfterAGame) {
  // A hexagonal game: a move, sound on, the move undone, then a second move.
  run(std::string(PastTheTitle) +
      "key Down\nkey Enter\nwait 3\nclick 170 177\nkey Alt+O\nkey Enter\nkey Alt+M\ntype u\n"
      "click 170 177\nwait 1\n");
  ASSERT_EQ(puzzle.gameState.boardNumber, 2);  // the game was played
  ASSERT_EQ(puzzle.gameState.moveCount, 1);
  ASSERT_EQ(moveHistory.redoCount, 0);
  ASSERT_EQ(soundModel.soundOn, 1);
  for (const StateCase& state : States) {
    state.change();
    EXPECT_FALSE(state.atStartUp()) << state.name << " did not change";
  }
  shell::resetProgramState();
  for (const StateCase& state : States) EXPECT_TRUE(state.atStartUp()) << state.name;
}

// The reset and this test walk the same list: every reset there has a case
// here, and every case's reset is there, so a new state cannot be reset
// without being checked, nor checked without being reset.
TEST(ProgramResetList, EveryResetHasACaseAndEveryCaseAReset) {
  std::set<std::string> listed, cased;
  for (const StateReset& state : shell::stateResets()) listed.insert(state.name);
  for (const StateCase& state : States) cased.insert(state.reset);
  EXPECT_EQ(listed, cased);
  EXPECT_EQ(listed.size(), shell::stateResets().size()) << "a reset listed twice";
}

}  // namespace
