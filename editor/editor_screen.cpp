// The editor screen: the raised panel, the sunken board well, the palette
// with its marker, every cell of the outline (void ones too) and the edit
// set's menu bar. No counters, no clock, no title.
#include "editor/editor_screen.h"

#include "core/board_draw.h"
#include "core/display_flags.h"
#include "editor/editor_palette.h"
#include "platform/screen.h"
#include "play/keyboard_cursor.h"
#include "ui/bevel_button.h"
#include "ui/menu_bar.h"

namespace editor {

void drawEditorScreen() {
  displayFlags.screenValid = true;
  play::resetKeyboardCursor();
  platform::clearScreen();
  ui::drawBevel(40, 60, 600, 420);
  ui::drawBevel(403, 400, 64, 80);  // corners exchanged: the sunken well
  drawPalette();
  drawPaletteMarker(15);
  core::drawBoard(ui::loadedMenuSet().voidVisible);
  ui::drawMenuBar();
}

}  // namespace editor
