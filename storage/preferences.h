// The player's preferences, read from QUARNEX.PRF at start-up and changed
// only by the Preferences dialog.
#pragma once

struct Preferences {
  int showShuffling = 1;  // the shuffle is drawn move by move
  int askSaveChange = 1;  // "Save before proceding?" guards a modified game
  int undoEnabled = 1;    // the Move menu and its keys work
  int shuffleAmount = 2;  // 1 A Few, 2 Normal, 3 A Lot
};

extern Preferences preferences;

void loadPreferences();
void preferencesDialog();
void resetPreferences();  // tests: back to the defaults
