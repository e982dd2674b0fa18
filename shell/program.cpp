// The program's life. Start-up prepares the screen, the pointer and the
// tables and shows the title while the pictures load; then the top-level
// loop runs one state at a time. A state ends by throwing a StateChange
// (caught here, after every nested menu and dialog has unwound) or a
// ProgramEnd. A closed window asks its question from inside the host's
// pump, over whatever shows, and a signal ends the program from there.
// Errors reach one of three handlers: the display handler and the picture
// handler during start-up, the default handler at all other times.
#include "shell/program.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "core/display_flags.h"
#include "core/undo_lists.h"
#include "editor/editor_loop.h"
#include "filing/game_files.h"
#include "filing/preferences_dialog.h"
#include "help/help_viewer.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/errors.h"
#include "platform/game_folders.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "platform/shut_down.h"
#include "platform/sound.h"
#include "play/game_flow.h"
#include "play/hints.h"
#include "play/keyboard_cursor.h"
#include "play/play_menus.h"
#include "shell/board_selection.h"
#include "shell/close_question.h"
#include "shell/end_request.h"
#include "shell/title_emblem.h"
#include "storage/preferences.h"
#include "storage/rescue_files.h"
#include "storage/score_file.h"
#include "ui/bevel_button.h"
#include "ui/dialog_area.h"
#include "ui/dialog_kit_state.h"
#include "ui/dialog_waits.h"
#include "ui/message_box.h"
#include "ui/pull_down_menu.h"

ProgramState programState;

namespace shell {

namespace {

// The display and picture handlers: back to the terminal (the character
// screen of today's machine), one line, the end. A player who started the
// game from a desktop menu has no terminal, so the host shows it too.
// `detail`, when given, is a line on standard error that says what to do.
[[noreturn]] void endOnTerminal(const char* message, const std::string& detail = {}) {
  platform::setScreenMode(ScreenMode::Text);
  std::fputs(message, stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  if (!detail.empty()) std::fprintf(stderr, "quarnex: %s\n", detail.c_str());
  host::showFailure(message);
  throw ProgramEnd{1};
}

// The default handler: "Error" and the number, then the end at once.
[[noreturn]] void defaultHandler(int number) {
  ui::showMessage("Error " + std::to_string(number));
  throw ProgramEnd{1};
}

void waitKeyOrPress() {
  // The device pointer stays hidden during this wait.
  for (;;) {
    if (!platform::readKey().empty()) return;
    if (platform::mouseStatus(0) != 0) return;
  }
}

void startUpScreenAndPointer() {
  platform::setScreenMode(ScreenMode::Graphics);
  platform::setPalette(15, 0);  // white shows black, so the next step stays unseen
  platform::fillBox(0, 0, 138, 15, CurrentColor);
  highlightBar = platform::getImage(0, 0, 138, 15);
  platform::clearScreen();
  if (platform::mouseReset() == 0) pointerModel.noPointerDevice = true;
  pointerModel.keyboardMode = pointerModel.noPointerDevice;
  platform::buildCursorImages();
  platform::mouseHide();
  platform::randomSeed(platform::timerSeconds());
}

void loadPictureOrEnd() {
  platform::locateText(30, 33);
  platform::printText("   Loading.....", false);
  platform::pollHost();  // the title shows while the pictures load
  try {
    platform::loadPicture();
  } catch (const GameError&) {
    endOnTerminal("Can't find QUARNEX.PIC file.",
                  "QUARNEX.PIC was looked for in " + platform::dataFoldersSearched());
  }
}

}  // namespace

void showTitle() {
  platform::clearScreen();
  platform::locateText(2, 32);
  platform::printText("Welcome to ", false);
  constexpr struct {
    char letter;
    int color;
  } name[] = {{'Q', 9}, {'U', 10}, {'A', 11}, {'R', 12}, {'N', 4}, {'E', 13}, {'X', 14}};
  for (auto [letter, color] : name) {
    platform::setTextColor(color);
    platform::printText(std::string(1, letter), false);
  }
  platform::setTextColor(15);
  platform::printText(".  ", false);
  platform::tabToColumn(33);
  platform::setTextColor(7);
  platform::printText("DOS version 1.081", true);
  platform::setTextColor(15);
  platform::locateText(27, 24);
  platform::printText("Distributed by TAVERLIN Publishing", true);

  // The emblem, drawn in three passes so the lighter discs and highlights
  // always lie on top. The current colour is the highlight's white.
  for (TitleBall b : TitleEmblem) {
    platform::drawCircle(b.x, b.y, BallRadius, b.dark);
    platform::floodFill(b.x, b.y, b.dark, b.dark);
  }
  for (TitleBall b : TitleEmblem) {
    platform::drawCircle(b.x - FaceOffset, b.y - FaceOffset, FaceRadius, b.bright);
    platform::floodFill(b.x, b.y, b.bright, b.bright);
  }
  for (TitleBall b : TitleEmblem) {
    const int x = b.x - HighlightOffset, y = b.y - HighlightOffset;
    platform::drawCircle(x, y, HighlightRadius, CurrentColor);
    platform::floodFill(x, y, CurrentColor, SameColor);
  }
}

void startUp(bool straight) {
  try {
    startUpScreenAndPointer();
  } catch (const GameError&) {
    endOnTerminal("Quarnex requires VGA.");
  }
  platform::setPalette(GamePalette);
  showTitle();
  platform::randomSeed(platform::timerSeconds());
  storage::loadPreferences();
  platform::playMusic("MB");
  core::clearGrid(puzzle.board);
  core::clearGrid(puzzle.targetBoard);
  loadPictureOrEnd();
  play::loadPlayMenuSet();
  platform::putSprite(150, 20, OrnamentTile, RasterOp::Pset);
  platform::putSprite(458, 20, OrnamentTile, RasterOp::Pset);
  puzzle.gameState.boardNumber = -1;
  if (straight) return;  // the rescue's notice waits for a start that shows the selection
  platform::locateText(30, 20);
  platform::printText("Click a mouse or press any key to continue.", false);
  waitKeyOrPress();
  platform::clearScreen();
  ui::waitNoInput();
  programState.startNotice = storage::takeRescueNotice().value_or("");
}

void selectionLoop() {
  for (;;) {
    int choice = selectBoard(std::exchange(programState.startNotice, {}));
    core::clearGrid(puzzle.targetBoard);
    switch (choice) {
      case ChooseOpenGame:
        gameFileNames.currentFileName.clear();
        if (filing::openGame()) throw StateChange{AppState::Playing};
        break;
      case ChooseOpenBoard:
        if (filing::openBoard()) throw StateChange{AppState::NewGame};
        break;
      case ChooseEditBoard: displayFlags.screenValid = false; throw StateChange{AppState::Editing};
      case ChoosePreference: filing::preferencesDialog(); break;
      case ChooseHelp: help::showHelp(); break;
      case ChooseExit: platform::shutDown();
      default:
        puzzle.gameState.boardNumber = boardOfChoice(choice);
        core::chooseBuiltInBoard(puzzle.gameState.boardNumber);
        throw StateChange{AppState::NewGame};
    }
  }
}

void enterPlay() {
  programState.activeState = AppState::Playing;
  puzzle.gameState.modified = false;
  if (puzzle.gameState.boardNumber > 0)
    puzzle.gameState.lastBoardChoice = puzzle.gameState.boardNumber;
  play::playLoop();
}

namespace {

void runState(AppState state) {
  programState.activeState = state;
  switch (state) {
    case AppState::BoardSelection: selectionLoop(); break;
    case AppState::NewGame:
      play::newGame(enterPlay, std::exchange(programState.nextShuffle, {}));
      break;
    case AppState::Playing: enterPlay(); break;
    case AppState::Editing: editor::enterEditor(); break;
    case AppState::Starting:
    case AppState::Ending: platform::shutDown();
  }
}

int errorNumberOf(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return OutOfMemory;
  return IllegalFunctionCall;
}

// Runs one state under the default handler. States end only by throwing:
// the next state, an error or the end of the program.
AppState nextState(AppState state) {
  try {
    runState(state);
  } catch (const StateChange& change) {
    return change.next;
  } catch (const GameError& error) {
    defaultHandler(error.number);
  } catch (const std::exception& e) {
    defaultHandler(errorNumberOf(e));
  }
  return state;
}

// The first state after start-up.
AppState firstState(const std::optional<SeededStart>& seeded) {
  if (!seeded) return AppState::BoardSelection;
  puzzle.gameState.boardNumber = static_cast<std::int16_t>(seeded->board);
  core::chooseBuiltInBoard(seeded->board);
  programState.nextShuffle = seeded->shuffle;
  return AppState::NewGame;
}

void startUpUnderDefaultHandler(bool straight) {
  // The display and picture handlers of start-up catch their own errors;
  // anything else goes to the default handler, as in every state.
  try {
    startUp(straight);
  } catch (const GameError& error) {
    defaultHandler(error.number);
  } catch (const std::exception& e) {
    defaultHandler(errorNumberOf(e));
  }
}

}  // namespace

AppState activeAppState() { return programState.activeState; }

int runProgram(std::optional<SeededStart> seeded) {
  host::setCloseHandler(answerCloseRequest);
  host::setEndHandler(endOnRequest);
  host::setKeepHandler(keepChangedWork);
  programState.activeState = AppState::Starting;
  programState.closeQuestionShowing = false;
  try {
    startUpUnderDefaultHandler(seeded.has_value());
    AppState state = firstState(seeded);
    for (;;) state = nextState(state);
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  } catch (const GameError&) {
    return 1;  // an error inside the default handler's own message box
  }
}

namespace {

void resetProgramStateItself() { programState = ProgramState{}; }

// The screen first: the poll's reset takes its change count as seen.
constexpr StateReset StateResets[] = {
    {"screen", platform::resetScreen},
    {"pointerModel", platform::resetPointer},
    {"SpriteSheet", platform::resetPicture},
    {"soundModel and the sound queue", platform::resetSound},
    {"pollState", platform::resetPolling},
    {"randomGenerator", platform::resetRandom},
    {"keyboardModel", platform::clearKeyBuffer},
    {"puzzle", core::resetBoardState},
    {"moveHistory", core::resetMoveHistory},
    {"keyboardCursor", play::resetKeyboardCursor},
    {"preferencesState", storage::resetPreferences},
    {"scoreRecord", storage::resetHighScores},
    {"gameFileNames and nameEntryState", filing::resetGameFiles},
    {"dialogKit", ui::resetDialogKit},
    {"HighlightBar", ui::resetHighlightBar},
    {"menuBarState", play::resetMenuSets},
    {"editorState", editor::resetEditor},
    {"displayFlags", core::resetDisplayFlags},
    {"rescueState", resetEndRequest},
    {"hintState", play::resetHints},
    {"programState", resetProgramStateItself},
};

}  // namespace

std::span<const StateReset> stateResets() { return StateResets; }

void resetProgramState() {
  for (const StateReset& state : StateResets) state.reset();
}

}  // namespace shell
