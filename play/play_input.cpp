// Play-mode input. Keys go to the menu shortcuts first; what is left is
// compared as one character, so an extended key and the capital letter of
// its scan code act alike (Left arrow, scan code 75, and "K"). The pointer
// acts where the button is released, and a click on a handle moves.
#include "play/play_input.h"

#include <string_view>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/moves.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "play/game_flow.h"
#include "play/play_screen.h"
#include "play/play_shortcuts.h"
#include "play/status_panel.h"
#include "play/undo.h"

namespace play {

namespace {

// Home G, End O, PgUp I, PgDn Q and the arrows K M H P as characters, with
// the keypad digits beside them.
constexpr std::string_view LeftKeys = "GO714K";
constexpr std::string_view RightKeys = "IQ936M";
constexpr std::string_view UpKeys = "GI798H";
constexpr std::string_view DownKeys = "OQ132P";
static_assert(LeftKeys.back() == ScanCode::Left && RightKeys.back() == ScanCode::Right &&
              UpKeys.back() == ScanCode::Up && DownKeys.back() == ScanCode::Down &&
              LeftKeys[0] == ScanCode::Home && LeftKeys[1] == ScanCode::End &&
              RightKeys[0] == ScanCode::PageUp && RightKeys[1] == ScanCode::PageDown);

// The cursor may not leave the board well, one step at a time.
constexpr CursorSteps PlayCursor = {LeftKeys, RightKeys, UpKeys, DownKeys, 90, 385, 100, 385, 1};

bool onHandle(CellPosition cell) {
  if (!core::isCellPosition(cell.column, cell.row)) return false;
  const RowExtent extent = core::rowExtent(puzzle.board, cell.row);
  if (cell.column < extent.first || cell.column > extent.last) return false;
  return core::isHandle(puzzle.board[cell.row][cell.column]);
}

}  // namespace

}  // namespace play

const ScreenInput PlayScreenInput = {play::drawPlayScreen, play::menuShortcut, play::PlayCursor,
                                     play::resolveClick, play::checkSolved};

namespace play {

void resolveClick(int x, int y) {
  const CellPosition cell = core::cellAtPoint(x, y);
  if (!onHandle(cell)) return;
  const int code = puzzle.board[cell.row][cell.column];
  const PixelPoint origin = core::cellOrigin(cell.column, cell.row);
  const MoveCode moveCode = core::resolveDirection(code, x - origin.x, y - origin.y);
  recordMove(cell.column, cell.row, moveCode);
  platform::playEffect(core::isRotationHandle(moveCode) ? SoundEffect::RotationTone
                                                        : SoundEffect::SlideTone);
  drawCounters();
  checkSolved();
}

}  // namespace play
