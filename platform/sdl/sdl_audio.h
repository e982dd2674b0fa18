// The PC speaker on the SDL audio device: the callback plays the sound
// queue. Without a device the queue is let run by the real clock, so
// whatever waits on it never waits for ever.
#pragma once

void openAudio();
void closeAudio();

// Without a device: lets the real time since the last call pass through
// the queue. With one, the callback does that itself.
void passSilentSound();
