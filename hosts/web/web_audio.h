// The PC speaker through Web Audio: the page's audio callback renders the
// sound queue's square wave. Until the player's first key or click (before
// which a browser lets no page sound), and while audio rests after a
// silence, the queue is let run by the clock, so whatever waits on it never
// waits for ever.
#pragma once

extern "C" {
// The page's audio callback: `count` samples at `sampleRate`; returns where
// they are, as 16-bit mono.
const short* webRenderSound(int count, int sampleRate);
}

namespace web {

// Keeps the queue moving and rests the audio after a few seconds of silence,
// since a running audio context calls back for every buffer.
void serviceAudio();
// Seconds until serviceAudio has something to do: the queue running out
// (then the silence starts counting) or the rest after the silence. A huge
// value when nothing is due: resting audio wakes for new sound, which only
// the program brings.
double secondsUntilAudioService();
void resetAudio();

}  // namespace web
