// The player's preferences, read from QUARNEX.PRF at start-up and changed
// only by the Preferences dialog.
#pragma once

#include <string>

struct Preferences {
  bool showShuffling = true;  // the shuffle is drawn move by move
  bool askSaveChange = true;  // "Save before proceding?" guards a modified game
  bool undoEnabled = true;    // the Move menu and its keys work
  int shuffleAmount = 2;      // 1 A Few, 2 Normal, 3 A Lot
  bool operator==(const Preferences&) const = default;
};

struct PreferencesState {
  Preferences preferences;  // in use
  Preferences working;      // the Preferences dialog's copy while it is open
  bool operator==(const PreferencesState&) const = default;
};

extern PreferencesState preferencesState;

inline constexpr const char* PreferencesFileName = "QUARNEX.PRF";

namespace storage {

// Reads QUARNEX.PRF into the preferences in use; a missing, short or
// unreadable file, or one holding a value the dialog cannot show (a flag
// other than 0 and 1, an amount outside 1..3), gives the defaults.
void loadPreferences();

// The same test on a file's bytes: true, with the values in `read`, when
// loadPreferences would take them.
bool readPreferencesBytes(const std::string& bytes, Preferences& read);

// The file's one line: four values in print zones of 14 columns, CR LF;
// a flag is written 1 or 0.
std::string preferencesText(const Preferences& values);

// Replaces QUARNEX.PRF with `values`; false when it could not be written,
// and then the old file is still there as it was.
bool savePreferences(const Preferences& values);

void resetPreferences();  // back to the defaults

}  // namespace storage
