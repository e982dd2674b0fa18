// The one-line name entry box: prompt, sunken text field, OK and Cancel.
#include "storage/name_entry.h"

int listingShown = 0;

void enterText(std::string_view, std::string& text) {
  text.clear();
  listingShown = 0;
}

void resetNameEntry() { listingShown = 0; }
