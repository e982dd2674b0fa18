// The one-line text entry with OK and Cancel used for every typed name,
// and the flag that lifts it above a file listing.
#pragma once

#include <string>
#include <string_view>

struct NameEntryState {
  // Set by showDirectory; the next enterText draws its box above the listing
  // and clears it again.
  bool listingShown = false;
  // The text of the entry that shows now, and whether it is a name to save
  // under, for a question asked over it.
  const std::string* typedText = nullptr;
  bool typingSaveName = false;
  bool operator==(const NameEntryState&) const = default;
};

extern NameEntryState nameEntryState;

namespace filing {

// Empties `text`, lets the player type up to 30 characters and returns with
// the typed text (never empty) on OK/Enter, or empty on Cancel/Esc. The box
// stays on screen: the caller restores what it covered.
void enterText(std::string_view prompt, std::string& text);

// enterText over the middle of the screen, with what it covered put back
// afterwards; empty when the player cancelled.
std::string askName(std::string_view prompt);

// askName for the name of a file to save ("Save game as:"), its field
// starting with `kept` (a name the player typed before and goes back to).
std::string askSaveName(std::string_view prompt, std::string_view kept = {});

// The name typed so far into the entry of a save that shows now; empty
// when none shows, or when the entry showing asks for a file to open or
// for the player's name: what those hold is no name to save under.
std::string saveNameBeingTyped();

void resetNameEntry();

}  // namespace filing
