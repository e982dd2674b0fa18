// Sound: a music-string player and a tone generator feeding one queue that
// the host's audio callback plays in the background as a square wave.
#pragma once

#include <string_view>

extern int soundOn;

void playMusic(std::string_view text);
void playTone(double frequency, double durationTicks);
void playEffect(int effect);
void errorTone();

// Turns sound off, resets the music state and empties the queue (tests).
void resetSound();
