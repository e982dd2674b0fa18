// The values of the status panel: move count, correct cells of all pieces,
// and the clock. The fixed-width fields overwrite what was printed before,
// so no erasing is needed.
#include "play/status_panel.h"

#include <string>

#include "core/board.h"
#include "core/game_clock.h"
#include "platform/screen.h"

namespace play {

namespace {

// A number as the panel prints it: one that is not negative gets a leading
// space where the sign would be, so the digits line up with a minus.
std::string signedDecimal(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string lastCharacters(const std::string& text, std::size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

std::string twoDigits(int n) { return lastCharacters("0" + std::to_string(n), 2); }

}  // namespace

void drawCounters() {
  // Three digits and more start one column further right.
  platform::locateText(18, puzzle.gameState.moveCount > 99 ? 66 : 65);
  platform::printText(lastCharacters("   " + signedDecimal(puzzle.gameState.moveCount), 4) + " ",
                      true);
  platform::locateText(21, 63);
  platform::printText(lastCharacters("   " + signedDecimal(puzzle.gameState.correctCount), 4) +
                          " /" + (signedDecimal(puzzle.gameState.pieceCount) + "   ").substr(0, 4),
                      true);
}

void drawClock() {
  platform::locateText(24, 65);
  const ClockFace face = core::clockFace();
  platform::printText(twoDigits(face.minutes) + " : " + twoDigits(face.seconds), true);
  core::noteClockShown();
}

}  // namespace play
