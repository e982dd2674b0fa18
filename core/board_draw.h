// Drawing the board's cells on the play screen.
#pragma once

// Puts the tile of the Board code of (column, row) at that cell's place.
void drawCell(int column, int row);
