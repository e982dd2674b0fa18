// Program-wide flags about what the screen shows, shared by the play screen,
// the editor, the menus and the dialogs.
#pragma once

// The active state's screen is completely drawn. Anything that paints over
// the whole screen (help, about box, a board change) clears it, and the
// state's loop then redraws its screen.
extern bool screenValid;

// Void cells are drawn (1 with the editor's menu set, 0 with play's).
extern int voidVisible;
