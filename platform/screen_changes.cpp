// The span of rows drawn into since the host last took it.
#include "platform/screen_changes.h"

#include <algorithm>

#include "platform/screen.h"

namespace platform {

namespace {

// Merges every noted span into one covering span, so rows 3..5 and then 90..95 are held as 3..95,
// until takeChangedRows hands it over and empties it.
ChangedRows noted;

}  // namespace

void noteRowsChanged(int top, int bottom) {
  if (top > bottom) std::swap(top, bottom);
  top = std::max(top, 0);
  bottom = std::min(bottom, ScreenHeight - 1);
  // Clipping turns a span wholly off the screen upside down: 500..510 becomes 500..479.
  if (top > bottom) return;
  if (noted.empty()) {
    noted = {top, bottom};
    return;
  }
  noted.top = std::min(noted.top, top);
  noted.bottom = std::max(noted.bottom, bottom);
}

void noteWholeFrameChanged() { noted = {0, ScreenHeight - 1}; }

ChangedRows takeChangedRows() {
  ChangedRows rows = noted;
  noted = ChangedRows{};
  return rows;
}

ChangedRows changedRows() { return noted; }

}  // namespace platform
