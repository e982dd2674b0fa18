// Ending on a signal, and keeping the work when the browser may discard the
// page: the game in play (Playing) or the board being edited (Editing),
// when changed, goes through the same safe write as Save. The screen is
// left as it is: no dialog may show.
#include "shell/end_request.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "core/board.h"
#include "filing/board_files.h"
#include "filing/game_files.h"
#include "platform/control_flow.h"
#include "platform/end_signals.h"
#include "platform/errors.h"
#include "platform/path_text.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "storage/rescue_files.h"

RescueState rescueState;

namespace shell {

namespace {

// What was rescued: which work, under which name, and whether the write
// went through.
struct Rescue {
  const char* what;
  std::string name;
  bool written;
};

void reportRescue(int signal, const Rescue& rescue) {
  const std::string reason = platform::endSignalName(signal);
  const std::string path =
      platform::textOfPath(std::filesystem::absolute(platform::pathFromText(rescue.name)));
  if (rescue.written)
    std::fprintf(stderr, "quarnex: ended by %s; the changed %s was saved in %s\n", reason.c_str(),
                 rescue.what, path.c_str());
  else
    std::fprintf(stderr, "quarnex: ended by %s; the changed %s could not be saved in %s\n",
                 reason.c_str(), rescue.what, path.c_str());
}

// This run's rescue name for `extension`, chosen the first time.
const std::string& rescueNameOfRun(std::string& chosen, std::string_view extension) {
  if (chosen.empty()) chosen = storage::nextRescueName(extension);
  return chosen;
}

// The rescue file of a changed game or board, written quietly, and the note
// for the next start; nothing when nothing of the player's is open or it is
// unchanged.
std::optional<Rescue> rescueChangedWork() {
  if (!puzzle.gameState.modified) return std::nullopt;
  std::optional<Rescue> rescue;
  switch (activeAppState()) {
    case AppState::Playing: {
      const std::string& name = rescueNameOfRun(rescueState.gameName, ".XGM");
      rescue = Rescue{"game", name, filing::writeGameQuietly(name)};
      break;
    }
    case AppState::Editing: {
      const std::string& name = rescueNameOfRun(rescueState.boardName, ".XBD");
      rescue = Rescue{"board", name, filing::writeBoardQuietly(name)};
      break;
    }
    default: return std::nullopt;  // nothing of the player's is open
  }
  if (rescue->written) storage::noteRescue();
  return rescue;
}

}  // namespace

void endOnRequest(int signal) {
  try {
    if (std::optional<Rescue> rescue = rescueChangedWork()) reportRescue(signal, *rescue);
  } catch (...) {  // a failed write of any kind: the program still ends
    std::fprintf(stderr, "quarnex: ended by %s; the changed work could not be saved\n",
                 platform::endSignalName(signal).c_str());
  }
  platform::setScreenMode(ScreenMode::Text);
  throw ProgramEnd{128 + signal};
}

void keepChangedWork() {
  try {
    rescueChangedWork();
  } catch (const std::exception&) {  // the work was not kept; the game goes on all the same
  } catch (const GameError&) {}
}

void resetEndRequest() { rescueState = RescueState{}; }

}  // namespace shell
