// Board files (.XBD) as the editor saves them, and the editor's save
// question. Opening a board file is openBoard in filing/game_files.h.
#pragma once

#include <string>

namespace filing {

// Writes the Board being edited under `name`, asking for a name when it is
// empty ("Save board as:"); trims the row extents into the file and puts
// fullRowExtents back afterwards, also after a failed write. True when the
// board was written.
bool saveBoard(const std::string& name);

// Writes the Board being edited under `name` (a short name) as saveBoard
// does, with no question and no message, and leaves the board and the
// editor exactly as they were (`modified` included); false when the file
// could not be written.
bool writeBoardQuietly(const std::string& name);

// The editor's "Save before proceding?" before a command discards a
// modified board: Yes saves, No goes on; returns false on Cancel and when
// the save was cancelled or failed, so the board is never lost.
bool confirmDiscardBoard();

}  // namespace filing
