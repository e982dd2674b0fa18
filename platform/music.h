// The music-string player's own state (octave, default length), kept from
// call to call of playMusic.
#pragma once

struct MusicState {
  int octave = 4;   // 0..6
  int length = 4;   // 1 whole, 4 quarter, ... 64
  int tempo = 120;  // quarter notes a minute; nothing changes it
  bool operator==(const MusicState&) const = default;
};
