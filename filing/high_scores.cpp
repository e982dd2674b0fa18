// The best result of each built-in board: checked after every solution,
// shown (and erased) from the Help menu. Fewer moves win; at equal moves the
// shorter time.
#include "filing/high_scores.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "core/board.h"
#include "core/display_flags.h"
#include "filing/name_entry.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "storage/score_file.h"
#include "ui/alt_keys.h"
#include "ui/bevel_button.h"
#include "ui/dialog_panel.h"
#include "ui/dialog_waits.h"
#include "ui/message_box.h"

namespace filing {

namespace {

// The record, or "Can't load high score." and no result.
void loadScoreOrSay() {
  if (!storage::loadScore()) ui::showMessage("Can't load high score.");
}

enum HighScoreButton : int { OkButton = 1, EraseButton = 2 };

// Beyond 99:00, and for a clock that went backwards, the record says 99:00.
// Otherwise whole seconds, an exact half going to the even neighbour.
std::int16_t secondsToRecord(float elapsed) {
  if (elapsed > LongestRecordedSeconds || elapsed < 0) return LongestRecordedSeconds;
  return static_cast<std::int16_t>(std::nearbyint(elapsed));
}

// The record holds 16 bits; a count past them is no better than the most
// it can hold.
std::int16_t movesToRecord(int moves) {
  return static_cast<std::int16_t>(
      std::clamp<int>(moves, 0, std::numeric_limits<std::int16_t>::max()));
}

bool beatsStored(std::int16_t moves, std::int16_t seconds) {
  const ScoreRecord& stored = scoreRecord;
  return stored.moves == 0 || moves < stored.moves ||
         (moves == stored.moves && seconds < stored.seconds);
}

std::string lastTwoDigits(int value) {
  const int digits = value % 100;
  return (digits < 10 ? "0" : "") + std::to_string(digits);
}

void drawHighScore() {
  platform::mouseHide();
  ui::drawDialogPanel(EntryBox);
  platform::locateText(13, 25);
  platform::printText(scoreRecord.name, false);
  platform::locateText(14, 25);
  platform::printText("Moves :  " + std::to_string(scoreRecord.moves), false);
  platform::locateText(15, 25);
  platform::printText("Time  : " + lastTwoDigits(scoreRecord.seconds / 60) + ":" +
                          lastTwoDigits(scoreRecord.seconds % 60),
                      false);
  ui::drawButton(OkButton, PushButton, 17, 49, "  OK   ", ButtonEnabled, 3);
  ui::drawButton(EraseButton, PushButton, 17, 25, " Erase ", ButtonEnabled, 2);
}

// 0 for a key or click that chooses nothing.
int choiceForKey(std::string key) {
  key = ui::translateAltKey(key);
  if (key.size() != 1) return 0;
  const int c = std::toupper(static_cast<unsigned char>(key[0]));
  if (c == ControlKey::Escape || c == ControlKey::Enter || c == ControlKey::CtrlC || c == 'O')
    return OkButton;
  if (c == 'E') return EraseButton;
  return 0;
}

int choiceForClick() {
  ui::waitButtonRelease();
  const int x = platform::mouseStatus(1);
  const int y = platform::mouseStatus(2);
  for (int id : {OkButton, EraseButton}) {
    if (ui::buttonHit(id, x, y)) return id;
  }
  return 0;
}

}  // namespace

void checkBestResult(int moves, float seconds) {
  if (puzzle.gameState.boardNumber <= 0) return;
  loadScoreOrSay();
  const std::int16_t recordedMoves = movesToRecord(moves);
  const std::int16_t recordedSeconds = secondsToRecord(seconds);
  if (!beatsStored(recordedMoves, recordedSeconds)) return;
  const std::string name = askName("You're the best player. Name:");
  scoreRecord = ScoreRecord{recordedMoves, recordedSeconds, name};
  if (!name.empty()) storage::saveScore();
}

void showHighScore() {
  loadScoreOrSay();
  if (scoreRecord.moves == 0) {
    ui::showMessage("No score was recorded.");
    return;
  }
  drawHighScore();
  ui::waitNoInput();
  int choice = 0;
  while (choice == 0) {
    const std::string key = ui::waitKeyOrButton();
    choice = key.empty() ? choiceForClick() : choiceForKey(key);
  }
  platform::mouseHide();
  displayFlags.screenValid = false;
  if (choice == EraseButton) storage::eraseScore();
}

}  // namespace filing
