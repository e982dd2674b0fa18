// Saved games (.XGM) and board files (.XBD), and the save question that
// guards a modified game.
#pragma once

#include <string>

#include "storage/file_names.h"

struct GameFileNames {
  // The name the current game was opened from or saved under; empty for none.
  std::string currentFileName;
  bool operator==(const GameFileNames&) const = default;
};

extern GameFileNames gameFileNames;

namespace filing {

// Lists the game files, asks for a name and reads the game; on success
// (true) currentFileName names the file, otherwise it is unchanged.
bool openGame();
// Lists the board files, asks for a name and reads the board into the
// TargetBoard; true when a board was read.
bool openBoard();
// Writes the game under `name`, asking for a name when it is empty (a typed
// name may be cut short; see takeSaveName). True when the game was written;
// false when the player cancelled the entry or the write failed ("Can't
// save." was shown).
bool saveGame(const std::string& name);

// Writes the game in play under `name` (a short name) as Save does, with
// no question and no message, and leaves the game exactly as it was
// (`modified`, the file names and the Board included); false when the file
// could not be written.
bool writeGameQuietly(const std::string& name);

// "Save before proceding?": 1 Yes (the game was saved), 2 Cancel (also
// after Yes when the save was cancelled or failed), 3 No.
int askSaveGame();

// The "Ask first" rule of the commands that leave a game: when the save
// question is on and the game is modified, ask and save on Yes. Returns
// false when the command must not go on: Cancel, or a Yes that saved
// nothing.
bool askFirst();

void resetGameFiles();  // no file names, no listing shown

}  // namespace filing
