// The one-line text entry with OK and Cancel used for every typed name,
// and the flag that lifts it above a file listing.
#pragma once

#include <string>
#include <string_view>

struct NameEntryState {
  // Set by showDirectory; the next enterText draws its box above the listing
  // and clears it again.
  int listingShown = 0;
  bool operator==(const NameEntryState&) const = default;
};

extern NameEntryState nameEntryState;

inline int& listingShown = nameEntryState.listingShown;

// Empties `text`, lets the player type up to 30 characters and returns with
// the typed text (never empty) on OK/Enter, or empty on Cancel/Esc. The box
// stays on screen: the caller restores what it covered.
void enterText(std::string_view prompt, std::string& text);

// enterText over the middle of the screen, with what it covered put back
// afterwards; empty when the player cancelled.
std::string askName(std::string_view prompt);

void resetNameEntry();
