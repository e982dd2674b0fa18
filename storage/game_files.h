// Saved games (.XGM) and board files (.XBD), and the save question that
// guards a modified game.
#pragma once

#include <string>

// The name the current game was opened from or saved under; empty for none.
extern std::string currentFileName;
// The name passed between the menus and the file operations.
extern std::string fileName;

void openGame();
void openBoard();
void saveGame();

// The "Ask first" rule of the commands that leave a game: when the save
// question is on and the game is modified, ask and save on Yes. Returns
// false when the player cancels.
bool askFirst();

void resetGameFiles();  // tests
