// Drawing the board's cells on the play screen.
#include "core/board_draw.h"

// Draws nothing yet: the board drawing fills this in.
void drawCell(int, int) {}
