// The editor's keys and pointer presses. Both end in the same click: on
// the palette it picks the brush, on a cell of the outline it paints. The
// pointer acts where the button is released, so pressing, dragging and
// releasing paints one cell at most.
#include "editor/editor_input.h"

#include <string_view>

#include "core/board.h"
#include "core/board_draw.h"
#include "editor/edit_commands.h"
#include "editor/edit_menus.h"
#include "editor/editor_loop.h"
#include "editor/editor_palette.h"
#include "editor/editor_screen.h"
#include "platform/keyboard.h"
#include "ui/menus.h"

namespace editor {

namespace {

constexpr int PaletteLeft = 405;  // a click right of this is on the palette

// The first letters of the titles; Alt+A is menu 0, the about box.
constexpr MenuKey MenuKeys[] = {{ScanCode::altLetter('A'), 0},
                                {ScanCode::altLetter('E'), EditMenu::Edit},
                                {ScanCode::altLetter('B'), EditMenu::Board},
                                {ScanCode::altLetter('G'), EditMenu::Grid},
                                {ScanCode::altLetter('H'), EditMenu::Help}};
constexpr int AltX = ScanCode::altLetter('X');

// The arrows' scan codes K M H P as characters, with the keypad digits.
// Compared case-sensitively: a typed "K" moves like the Left arrow.
constexpr std::string_view LeftKeys = "714K";
constexpr std::string_view RightKeys = "936M";
constexpr std::string_view UpKeys = "798H";
constexpr std::string_view DownKeys = "132P";
static_assert(LeftKeys.back() == ScanCode::Left && RightKeys.back() == ScanCode::Right &&
              UpKeys.back() == ScanCode::Up && DownKeys.back() == ScanCode::Down);

// The editor steps whole cells, twice the cursor's steps, inside the board
// well and over the palette.
constexpr CursorSteps EditorCursor = {LeftKeys, RightKeys, UpKeys, DownKeys, 126, 564, 130, 355, 2};

// True when the key opened a menu (the key is then finished).
bool editorShortcut(const std::string& key) {
  if (ui::openMenuForKey(key, MenuKeys)) return true;
  if (key.size() == 2 && static_cast<unsigned char>(key[1]) == AltX)
    runEditCommand(EditMenu::Edit, EditCommand::Exit);
  return false;
}

void chooseFromPalette(int x, int y) {
  drawPaletteMarker(0);
  if (const auto code = paletteCodeAt(x, y)) editorState.brush = *code;
  drawPaletteMarker(15);
}

void paintCell(int x, int y) {
  const CellPosition cell = core::cellAtPoint(x, y);
  if (!core::isCellPosition(cell.column, cell.row)) return;
  const RowExtent extent = core::rowExtent(puzzle.board, cell.row);
  if (cell.column < extent.first || cell.column > extent.last) return;
  puzzle.board[cell.row][cell.column] = editorState.brush;
  core::drawCell(cell.column, cell.row);
  puzzle.gameState.modified = true;  // also when the cell held the brush already
}

// A click below the menu bar, from the pointer or the keyboard cursor.
void clickInEditor(int x, int y) {
  if (x > PaletteLeft) {
    chooseFromPalette(x, y);
  } else {
    paintCell(x, y);
  }
}

}  // namespace

}  // namespace editor

const ScreenInput EditorScreenInput = {editor::drawEditorScreen, editor::editorShortcut,
                                       editor::EditorCursor, editor::clickInEditor, nullptr};
