// Program-wide flags about what the screen shows, shared by the play screen,
// the editor, the menus and the dialogs, held in one DisplayFlags,
// `displayFlags`.
#pragma once

struct DisplayFlags {
  // The active state's screen is completely drawn. Anything that paints over
  // the whole screen (help, about box, a board change) clears it, and the
  // state's loop then redraws its screen.
  bool screenValid = false;

  bool operator==(const DisplayFlags&) const = default;
};

extern DisplayFlags displayFlags;

namespace core {

void resetDisplayFlags();

}  // namespace core
