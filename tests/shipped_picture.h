// The shipped pictures in the sprite table, for tests that draw cells, the
// menu bar or the play screen without running start-up.
#pragma once

#include <fstream>

#include "platform/picture.h"

inline void loadShippedPicture() {
  std::ifstream in(QUARNEX_SOURCE_DIR "/data/QUARNEX.PIC");
  SpriteSheet = platform::parsePicture(in);
}
