// The board-selection screen. Boards run down the columns of a 6 x 5 grid
// of previews; each preview is a ring per cell in the piece's colour.
#include "shell/board_selection.h"

#include <cctype>
#include <string>

#include "core/board.h"
#include "core/builtin_boards.h"
#include "platform/floor_division.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "ui/alt_keys.h"
#include "ui/bevel_button.h"
#include "ui/dialog_waits.h"
#include "ui/message_box.h"

namespace shell {

namespace {

// Shows thirty board previews above a six-command toolbar and turns a press or key into one choice
// number. The highlighted board lives in puzzle.gameState.lastBoardChoice, which presses and
// moving keys update directly, so a later visit starts from it. Choice 0 means that nothing was
// chosen and keeps the loop in selectBoard running. Each change of highlight erases the old box
// before the number changes, since the box position is computed from that number.
constexpr int BoardCount = 30;
constexpr int BoardsPerColumn = 5;

struct Point {
  int x, y;
};

// Boards count from 1, hence the subtraction: board 7 gives column 1, row 1 and the origin (125,
// 100).
Point previewOrigin(int board) {
  int column = (board - 1) / BoardsPerColumn;
  int row = (board - 1) % BoardsPerColumn;
  return {100 * column + 25, 80 * row + 20};
}

void drawHighlight(int board, int color) {
  Point o = previewOrigin(board);
  platform::drawBox(o.x, o.y, o.x + 60, o.y + 60, color);
}

// Codes 1 to 6 map to colours 9 to 14, and code 0 gets 15.
int ringColor(int code) {
  if (code == 0) return 15;
  if (code >= 1 && code <= 6) return code + 8;
  return 7;  // piece code 7 and the handles
}

// Each preview is decoded into a grid of its own: the game's boards are
// not touched while the player chooses.
void drawPreview(int board) {
  BoardGrid preview;
  core::decodeBoardText(core::boardText(board), preview);
  bool hexagonal = preview[1][InfoColumn] != 0;
  Point o = previewOrigin(board);
  for (int row = FirstCellRow; row <= LastCellRow; ++row) {
    RowExtent extent = core::rowExtent(preview, row);
    for (int column = extent.first; column <= extent.last; ++column) {
      int code = preview[row][column];
      if (core::isVoid(code)) continue;
      // On a hexagonal board each row shifts half a cell (3 pixels) left of the one above, and
      // rows lie 5 pixels apart instead of 6.
      if (hexagonal)
        platform::drawCircle(6 * column + o.x - 3 * row + 3, 5 * row + o.y + 5, 2, ringColor(code));
      else
        platform::drawCircle(6 * column + o.x, 6 * row + o.y, 2, ringColor(code));
    }
  }
}

void drawToolbar() {
  platform::locateText(28, 7);
  platform::printText("Exit         Help     Preference   Edit Board  Open Board   Open Game",
                      true);
  // One hot letter per label: x of Exit, H, P, E, d of Open Board, O.
  constexpr int underlines[6][2] = {{55, 62},   {151, 158}, {223, 230},
                                    {327, 334}, {495, 502}, {527, 534}};
  for (const auto& u : underlines) platform::drawLine(u[0], 445, u[1], 445, CurrentColor);
  // Button k lies inside click column k - 1 of choiceAtPress: button 1 spans x 20 to 110, its
  // column 15 to 114.
  for (int k = 1; k <= 6; ++k) ui::drawBevel(100 * k - 80, 424, 100 * k + 10, 454);
}

void drawSelectionScreen() {
  platform::clearScreen();
  platform::drawBox(0, 0, 639, 479, CurrentColor);
  ui::drawBevel(1, 1, 638, 478);
  drawToolbar();
  for (int board = 1; board <= BoardCount; ++board) drawPreview(board);
  drawHighlight(puzzle.gameState.lastBoardChoice, CurrentColor);
}

// A press: the position at the press counts. Returns 0 outside the bands.
int choiceAtPress() {
  int y = platform::mouseStatus(2);
  int x = platform::mouseStatus(1);
  // The division must round down: y = 5 gives row -1 and is refused, where truncation would give
  // row 0.
  int row = platform::floorDivide(y - 10, 80);
  int column = platform::floorDivide(x - 15, 100);
  if (row < 0 || row > 5 || column < 0 || column > 5) return 0;
  // The toolbar runs opposite to the choice numbers: column 0 is Exit (6), column 5 Open Game (1).
  if (row == 5) return 6 - column;
  platform::mouseHide();
  drawHighlight(puzzle.gameState.lastBoardChoice, 0);
  // Column 1, row 2 is board 8, returned as choice 14.
  puzzle.gameState.lastBoardChoice = BoardsPerColumn * column + row + 1;
  drawHighlight(puzzle.gameState.lastBoardChoice, CurrentColor);
  return choiceOfBoard(puzzle.gameState.lastBoardChoice);
}

// Two-character keys are the extended ones; those moveHighlight doesn't know only redraw the box.
bool isMovingKey(const std::string& key) {
  return key.size() == 2 || (key.size() == 1 && key[0] >= '1' && key[0] <= '9');
}

void moveHighlight(char key) {
  int& board = puzzle.gameState.lastBoardChoice;
  drawHighlight(board, 0);
  switch (key) {
    case ScanCode::Left:
    case '4':
      // Moves stop at the grid's edges without wrapping: board 3 stays put on Left, board 5 on
      // Down.
      if (board - BoardsPerColumn >= 1) board -= BoardsPerColumn;
      break;
    case ScanCode::Right:
    case '6':
      if (board + BoardsPerColumn <= BoardCount) board += BoardsPerColumn;
      break;
    case ScanCode::Up:
    case '8':
      if ((board - 1) % BoardsPerColumn != 0) board -= 1;
      break;
    case ScanCode::Down:
    case '2':
      if (board % BoardsPerColumn != 0) board += 1;
      break;
    default: break;
  }
  drawHighlight(board, CurrentColor);
}

int commandForKey(const std::string& key) {
  if (key.size() != 1) return 0;
  // The cast keeps characters above 127 from reaching toupper as negative values, which is
  // undefined.
  switch (std::toupper(static_cast<unsigned char>(key[0]))) {
    case 'O': return ChooseOpenGame;
    case 'D': return ChooseOpenBoard;
    case 'E': return ChooseEditBoard;
    case 'P': return ChoosePreference;
    case 'H':
    case '/': return ChooseHelp;
    case ControlKey::Escape:
    case 'X': return ChooseExit;
    case ControlKey::Enter: return choiceOfBoard(puzzle.gameState.lastBoardChoice);
    default: return 0;
  }
}

}  // namespace

int selectBoard(std::string_view notice) {
  // An out-of-range number would put the highlight off the grid and let Enter return a choice that
  // is no board.
  if (puzzle.gameState.lastBoardChoice < 1 || puzzle.gameState.lastBoardChoice > BoardCount)
    puzzle.gameState.lastBoardChoice = 1;
  drawSelectionScreen();
  if (!notice.empty()) ui::showMessage(notice);
  for (;;) {
    platform::showPointer();
    // Alt+letter becomes a single character here, so it reaches commandForKey instead of counting
    // as a moving key.
    std::string key = ui::translateAltKey(platform::readKey());
    if (platform::mouseStatus(0) != 0) {
      // Any key read in the same pass as a button is dropped.
      if (int choice = choiceAtPress()) {
        // Without this wait the same press could also act on the screen that follows.
        ui::waitButtonRelease();
        platform::mouseHide();
        return choice;
      }
      continue;
    }
    if (key.empty()) continue;
    platform::mouseHide();
    if (isMovingKey(key)) {
      // The last character is the scan code of an extended key, or the digit itself.
      moveHighlight(key.back());
      continue;
    }
    if (int choice = commandForKey(key)) return choice;
  }
}

}  // namespace shell
