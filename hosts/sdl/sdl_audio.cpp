// The PC speaker: a mono 16-bit SDL audio stream whose callback renders the
// sound queue's square wave. A short buffer (512 samples, about 11 ms) keeps
// a move's tone in step with the move.
#include "hosts/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

#include "hosts/sdl/alsa_quiet.h"
#include "platform/sound_queue.h"

namespace sdl {

namespace {

constexpr int PreferredRate = 48000;
constexpr Uint16 BufferSamples = 512;

struct Audio {
  bool available = false;        // a device could be had at start-up
  SDL_AudioDeviceID device = 0;  // 0 while resting after a silence
  int sampleRate = PreferredRate;
  Uint64 lastSilentPass = 0;  // performance counter, when there is no device
  Uint64 lastSound = 0;       // performance counter, when sound was last queued
};

// An open device wakes SDL's audio thread for every buffer, paused or not,
// so after this long without sound it is closed, and opened again for the
// next sound.
constexpr double RestAfterSilenceSeconds = 3.0;

Audio audio;

// Runs on SDL's audio thread.
void fillBuffer(void*, Uint8* stream, int bytes) {
  platform::renderSound(reinterpret_cast<std::int16_t*>(stream), bytes / 2, audio.sampleRate);
}

SDL_AudioDeviceID openDevice(int rate, int allowedChanges, SDL_AudioSpec& obtained) {
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = BufferSamples;
  wanted.callback = fillBuffer;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, allowedChanges);
}

}  // namespace

namespace {

// Opens and starts the device. The device's own rate saves resampling;
// take it when it is one of the two usual ones.
bool startDevice() {
  SDL_AudioSpec obtained{};
  audio.device = openDevice(PreferredRate, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE, obtained);
  if (audio.device && obtained.freq != 44100 && obtained.freq != 48000) {
    SDL_CloseAudioDevice(audio.device);
    audio.device = openDevice(PreferredRate, 0, obtained);
  }
  if (!audio.device) return false;
  audio.sampleRate = obtained.freq;
  SDL_PauseAudioDevice(audio.device, 0);
  return true;
}

// Silence from here on: the queue runs by the real clock.
void goSilent() {
  audio.available = false;
  audio.device = 0;
  // Without this SDL keeps a device-watching thread waking ten times a second.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

void openAudio() {
  audio = Audio{};
  audio.lastSilentPass = audio.lastSound = SDL_GetPerformanceCounter();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // silence, not an error
  silenceAlsaDiagnostics();
  audio.available = true;
  if (!startDevice()) goSilent();
}

void closeAudio() {
  if (audio.device) SDL_CloseAudioDevice(audio.device);
  if (audio.available) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio = Audio{};
}

namespace {

double secondsSince(Uint64 then, Uint64 now) {
  return static_cast<double>(now - then) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void restDeviceWhileSilent(Uint64 now) {
  if (!platform::soundQueueEmpty()) {
    audio.lastSound = now;
    if (!audio.device && !startDevice()) {
      goSilent();
      audio.lastSilentPass = now;
    }
  } else if (audio.device && secondsSince(audio.lastSound, now) > RestAfterSilenceSeconds) {
    SDL_CloseAudioDevice(audio.device);
    audio.device = 0;
  }
}

}  // namespace

double secondsUntilAudioService() {
  if (!audio.device) return 1e30;
  if (!platform::soundQueueEmpty()) return platform::soundQueueSecondsLeft();
  Uint64 now = SDL_GetPerformanceCounter();
  return std::max(0.0, RestAfterSilenceSeconds - secondsSince(audio.lastSound, now));
}

void serviceAudio() {
  Uint64 now = SDL_GetPerformanceCounter();
  if (audio.available) {
    restDeviceWhileSilent(now);
    return;
  }
  double seconds = secondsSince(audio.lastSilentPass, now);
  audio.lastSilentPass = now;
  platform::skipSound(seconds);
}

}  // namespace sdl
