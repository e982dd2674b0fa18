// Saved games (.XGM) and board files (.XBD), and the save question that
// guards a modified game.
#pragma once

#include <string>

#include "storage/file_names.h"

struct GameFileNames {
  // The name the current game was opened from or saved under; empty for none.
  std::string currentFileName;
  // The name passed between the menus and the file operations.
  std::string fileName;
  bool operator==(const GameFileNames&) const = default;
};

extern GameFileNames gameFileNames;

inline std::string& currentFileName = gameFileNames.currentFileName;
inline std::string& fileName = gameFileNames.fileName;

// Lists the game files, asks for a name and reads the game; on success
// currentFileName names the file, otherwise it is unchanged.
void openGame();
// Lists the board files, asks for a name and reads the board into the
// TargetBoard; fileName is empty afterwards unless a board was read.
void openBoard();
// Writes the game under fileName, asking for a name when it is empty.
void saveGame();

// Writes the game in play under `name` (a short name) as Save does, with
// no question and no message, and leaves the game exactly as it was
// (`modified`, the file names and the Board included); false when the file
// could not be written.
bool writeGameQuietly(const std::string& name);

// "Save before proceding?": 1 Yes (the game was offered for saving), 2 Cancel,
// 3 No.
int askSaveGame();

// The "Ask first" rule of the commands that leave a game: when the save
// question is on and the game is modified, ask and save on Yes. Returns
// false when the player cancels.
bool askFirst();

void resetGameFiles();  // no file names, no listing shown
