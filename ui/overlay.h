// An overlay: a box asked over whatever loop is polling (the window's close
// question), which must leave that loop exactly as it found it. Everything
// of the loop an overlay can disturb is kept in one struct and put back
// whole, so a new piece of the kit's state is restored without anyone
// remembering it: the pixels under the box, the dialog kit (buttons and the
// dialog save area), the key buffer, the text cursor and colour, and the
// pointer's visibility.
#pragma once

#include "platform/image_block.h"
#include "platform/keyboard.h"
#include "ui/dialog_kit_state.h"
#include "ui/dialog_panel.h"

struct CoveredLoop {
  ScreenBox box;
  ImageBlock pixels;
  DialogKitState dialogKit;
  KeyboardModel keys;
  int cursorRow, cursorColumn, textColor;
  bool pointerShown;
};

namespace ui {

// What the loop has now, with the pixels of `box`.
CoveredLoop keepCoveredLoop(const ScreenBox& box);

// Puts it all back; the pointer is shown again if it was.
void putCoveredLoopBack(const CoveredLoop& loop);

}  // namespace ui
