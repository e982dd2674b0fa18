// The fixed layout of the play screen and the small picture of the target
// in its well.
#pragma once

namespace play {

// The mini tiles of the TargetBoard in the target well.
void drawTargetPreview();

// The whole play screen: frames, preview, labels, counters, board, menu bar.
void drawPlayScreen();

}  // namespace play
