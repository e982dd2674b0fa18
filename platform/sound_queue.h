// The queue between the sound services and the host's audio callback. The
// game's thread adds entries; the audio thread plays them in order, each
// starting when the one before ends. Frequency 0 is a rest.
#pragma once

#include <cstdint>
#include <vector>

struct QueuedSound {
  double frequency;  // Hz; 0 is silence
  double seconds;
};

constexpr int SoundQueueCapacity = 64;  // a sweep is 34 entries

namespace platform {

// Adds one entry; when the queue is full, waits (host::sleep) until the
// audio side has played one.
void queueSound(QueuedSound sound);

// Audio thread: fills `count` mono samples at `sampleRate` with the square
// wave of the queue, advancing through it; silence when it is empty.
void renderSound(std::int16_t* out, int count, int sampleRate);

// Lets `seconds` of queued sound pass without producing samples (hosts
// without an audio device, and the scripted host's virtual clock).
void skipSound(double seconds);

// Nothing is queued or playing (the host may rest its audio device).
bool soundQueueEmpty();

// Seconds of queued sound still to play (a host waiting for the queue to
// run out wakes after this long).
double soundQueueSecondsLeft();

// Everything queued since the last call, in order (tests read the music
// player's output as data).
std::vector<QueuedSound> takeSoundLog();

// Empties the queue and the log and silences the wave (tests).
void resetSoundQueue();

}  // namespace platform
