// The PC speaker on the SDL audio device: the callback plays the sound
// queue. Without a device the queue is let run by the real clock, so
// whatever waits on it never waits for ever.
#pragma once

namespace sdl {

void openAudio();
void closeAudio();

// Keeps the queue moving: without a device, lets the real time since the
// last call pass through it; with one (whose callback plays it), closes the
// device after a while with nothing to play, so an idle game does not wake
// up for every audio buffer, and opens it again for new sound.
void serviceAudio();

// Seconds until serviceAudio has something to do that no event will
// bring: the queue running out, or the device's rest after a silence. A
// huge value when the device is closed.
double secondsUntilAudioService();

}  // namespace sdl
