// Preferences: the defaults until the preferences file and dialog land.
#include "storage/preferences.h"

Preferences preferences;

void loadPreferences() {}
void preferencesDialog() {}
void resetPreferences() { preferences = Preferences{}; }
