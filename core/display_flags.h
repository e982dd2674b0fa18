// Program-wide flags about what the screen shows, shared by the play screen,
// the editor, the menus and the dialogs, held in one DisplayFlags,
// `displayFlags`; the names the code uses are references into it.
#pragma once

struct DisplayFlags {
  // The active state's screen is completely drawn. Anything that paints over
  // the whole screen (help, about box, a board change) clears it, and the
  // state's loop then redraws its screen.
  bool screenValid = false;

  // Void cells are drawn (1 with the editor's menu set, 0 with play's).
  int voidVisible = 0;

  // While set, moves change the Board without drawing (an unshown shuffle).
  bool drawSuppressed = false;

  // Tests watch which cells a move redraws through this; null in the game.
  void (*cellRedrawObserver)(int column, int row) = nullptr;

  bool operator==(const DisplayFlags&) const = default;
};

extern DisplayFlags displayFlags;

inline bool& screenValid = displayFlags.screenValid;
inline int& voidVisible = displayFlags.voidVisible;
inline bool& drawSuppressed = displayFlags.drawSuppressed;
inline auto& cellRedrawObserver = displayFlags.cellRedrawObserver;

void resetDisplayFlags();
