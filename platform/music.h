// The music-string player's own state (octave, default length), kept from
// call to call of playMusic.
#pragma once

// Puts the music state back to its start-up values (tests, via resetSound).
void resetMusic();
