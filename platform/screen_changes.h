// Which rows of the frame drawing has touched since a host last looked, so
// that a host shows a ticking clock by converting and sending its 16 rows
// instead of comparing the whole 640x480 frame with the one it showed.
//
// Every operation that writes pixels notes the rows it may have changed
// (its bounding box, clipped to the screen; text only the cells whose
// pixels changed). The span may hold rows whose pixels came out the same,
// never miss one that changed. The palette is not tracked here: a host
// compares its 16 entries itself.
#pragma once

struct ChangedRows {
  int top = 0, bottom = -1;  // inclusive; empty when bottom < top
  bool empty() const { return bottom < top; }
};

namespace platform {

// Rows `top`..`bottom` (either order) may have changed; the part off the
// screen is dropped.
void noteRowsChanged(int top, int bottom);
// Every row may have changed (a cleared or reset screen).
void noteWholeFrameChanged();

// The rows noted since the last take, then none.
ChangedRows takeChangedRows();
// The same without forgetting them.
ChangedRows changedRows();

}  // namespace platform
