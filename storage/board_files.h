// Board files (.XBD) as the editor saves them, and the editor's save
// question. Opening a board file is openBoard in storage/game_files.h.
#pragma once

#include <string>

// Writes the Board being edited under `fileName`, asking for a name when it
// is empty ("Save board as:"); trims the row extents into the file and
// puts fullRowExtents back afterwards, also after a failed write.
void saveBoard();

// Writes the Board being edited under `name` (a short name) as saveBoard
// does, with no question and no message, and leaves the board and the
// editor exactly as they were (`modified` included); false when the file
// could not be written.
bool writeBoardQuietly(const std::string& name);

// The editor's "Save before proceding?" before a command discards a
// modified board: Yes saves (and goes on even when the save is cancelled
// or fails), No goes on; returns false on Cancel.
bool confirmDiscardBoard();
