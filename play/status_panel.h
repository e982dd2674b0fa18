// The values of the status panel: the move count, the correct cells of all
// pieces, and the clock.
#pragma once

namespace play {

void drawCounters();
void drawClock();

}  // namespace play
