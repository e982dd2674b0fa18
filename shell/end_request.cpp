// Ending on a signal: the game in play (Playing) or the board being edited
// (Editing), when changed, goes through the same safe write as Save, then
// the program ends. The screen is left as it is: no dialog may show.
#include "shell/end_request.h"

#include <csignal>
#include <cstdio>
#include <string>

#include "core/board.h"
#include "platform/control_flow.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "storage/board_files.h"
#include "storage/game_files.h"

namespace {

std::string signalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

void reportRescue(int signal, const char* what, const char* name, bool written) {
  std::string reason = signalName(signal);
  if (written)
    std::fprintf(stderr, "quarnex: ended by %s; the changed %s was saved in %s\n", reason.c_str(),
                 what, name);
  else
    std::fprintf(stderr, "quarnex: ended by %s; the changed %s could not be saved in %s\n",
                 reason.c_str(), what, name);
}

void rescueChangedWork(int signal) {
  if (!gameState.modified) return;
  switch (activeAppState()) {
    case AppState::Playing:
      reportRescue(signal, "game", RescueGameName, writeGameQuietly(RescueGameName));
      break;
    case AppState::Editing:
      reportRescue(signal, "board", RescueBoardName, writeBoardQuietly(RescueBoardName));
      break;
    default: break;  // nothing of the player's is open
  }
}

}  // namespace

void endOnRequest(int signal) {
  try {
    rescueChangedWork(signal);
  } catch (...) {  // a failed write of any kind: the program still ends
    std::fprintf(stderr, "quarnex: ended by %s; the changed work could not be saved\n",
                 signalName(signal).c_str());
  }
  setScreenMode(ScreenMode::Text);
  throw ProgramEnd{128 + signal};
}
