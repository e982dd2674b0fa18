// Sound: a music-string player and a tone generator feeding one queue that
// the host's audio callback plays in the background as a square wave.
#pragma once

#include <string_view>

#include "platform/music.h"

// What the sound services change as the program runs, but for the queue,
// which the audio thread shares under its own lock (sound_queue.h).
struct SoundModel {
  bool soundOn = false;  // the effects are heard
  MusicState music;
  bool operator==(const SoundModel&) const = default;
};

extern SoundModel soundModel;

// The game's sound effects: the jingle of a first solution, the two move
// tones and the redo and undo sweeps.
enum class SoundEffect : int {
  SolvedJingle = 0,  // the first solution of a game
  SlideTone = 1,
  RotationTone = 2,
  RedoSweep = 3,  // rising
  UndoSweep = 4,  // falling
};

namespace platform {

void playMusic(std::string_view text);
void playTone(double frequency, double durationTicks);
// Queued only while soundOn; an effect outside the list sounds nothing.
void playEffect(SoundEffect effect);
void errorTone();

// Turns sound off, resets the music state and empties the queue (tests).
void resetSound();

}  // namespace platform
