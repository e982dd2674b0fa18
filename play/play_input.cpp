// Play-mode input. Keys go to the menu shortcuts first; what is left is
// compared as one character, so an extended key and the capital letter of
// its scan code act alike (Left arrow, scan code 75, and "K"). The pointer
// acts where the button is released.
#include "play/play_input.h"

#include <string_view>

#include "core/board.h"
#include "core/board_draw.h"
#include "core/moves.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "play/game_flow.h"
#include "play/keyboard_cursor.h"
#include "play/play_shortcuts.h"
#include "play/status_panel.h"
#include "play/undo.h"
#include "ui/dialog_waits.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"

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

// The cursor may not leave the board well; each limit is tested before the
// step.
constexpr float LeftLimit = 90, RightLimit = 385, TopLimit = 100, BottomLimit = 385;

bool inGroup(std::string_view group, char key) { return group.find(key) != std::string_view::npos; }

void moveKeyboardCursor(char key) {
  KeyboardCursor& k = keyboardCursor;
  if (inGroup(LeftKeys, key) && k.x > LeftLimit) k.x -= k.stepX;
  if (inGroup(RightKeys, key) && k.x < RightLimit) k.x += k.stepX;
  if (inGroup(UpKeys, key) && k.y > TopLimit) k.y -= k.stepY;
  if (inGroup(DownKeys, key) && k.y < BottomLimit) k.y += k.stepY;
  if (key == ' ' || key == ControlKey::Enter) resolveClick(keyboardCursorX(), keyboardCursorY());
}

bool onHandle(CellPosition cell) {
  if (!isCellPosition(cell.column, cell.row)) return false;
  const RowExtent extent = rowExtent(Board, cell.row);
  if (cell.column < extent.first || cell.column > extent.last) return false;
  return isHandle(Board[cell.row][cell.column]);
}

}  // namespace

void handlePlayKey(const std::string& key) {
  mouseHide();
  if (menuShortcut(key)) return;
  if (key.empty()) return;
  const char reduced = key.size() == 2 ? key[1] : key[0];
  if (keyboardMode == 1) moveKeyboardCursor(reduced);
}

void handlePlayPress() {
  waitButtonRelease();
  const int x = mouseStatus(1);
  const int y = mouseStatus(2);
  if (inMenuBarZone(x, y)) {
    openMenu(menuNumberAt(x));
  } else {
    resolveClick(x, y);
  }
}

void resolveClick(int x, int y) {
  const CellPosition cell = cellAtPoint(x, y);
  if (!onHandle(cell)) return;
  const int code = Board[cell.row][cell.column];
  const PixelPoint origin = cellOrigin(cell.column, cell.row);
  const MoveCode moveCode = resolveDirection(code, x - origin.x, y - origin.y);
  recordMove(cell.column, cell.row, moveCode);
  playEffect(isRotationHandle(moveCode) ? SoundEffect::RotationTone : SoundEffect::SlideTone);
  drawCounters();
  checkSolved();
}
