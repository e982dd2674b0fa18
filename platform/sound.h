// Sound: a music-string player and a tone generator feeding one queue that
// the host's audio callback plays in the background as a square wave.
#pragma once

#include <string_view>

#include "platform/music.h"

// What the sound services change as the program runs, but for the queue,
// which the audio thread shares under its own lock (sound_queue.h).
struct SoundModel {
  int soundOn = 0;  // 1 while the effects are heard
  MusicState music;
  bool operator==(const SoundModel&) const = default;
};

extern SoundModel soundModel;

inline int& soundOn = soundModel.soundOn;

void playMusic(std::string_view text);
void playTone(double frequency, double durationTicks);
void playEffect(int effect);
void errorTone();

// Turns sound off, resets the music state and empties the queue (tests).
void resetSound();
