// The PC speaker: a mono 16-bit SDL audio stream whose callback renders the
// sound queue's square wave. A short buffer (512 samples, about 11 ms) keeps
// a move's tone in step with the move.
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cstdint>

#include "platform/sound_queue.h"

namespace {

constexpr int PreferredRate = 48000;
constexpr Uint16 BufferSamples = 512;

struct Audio {
  SDL_AudioDeviceID device = 0;
  int sampleRate = PreferredRate;
  bool subsystemStarted = false;
  Uint64 lastSilentPass = 0;  // performance counter, when there is no device
};

Audio audio;

// Runs on SDL's audio thread.
void fillBuffer(void*, Uint8* stream, int bytes) {
  renderSound(reinterpret_cast<std::int16_t*>(stream), bytes / 2, audio.sampleRate);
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

void openAudio() {
  audio = Audio{};
  audio.lastSilentPass = SDL_GetPerformanceCounter();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // silence, not an error
  audio.subsystemStarted = true;
  // The device's own rate saves resampling; take it when it is one of the two usual ones.
  SDL_AudioSpec obtained{};
  audio.device = openDevice(PreferredRate, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE, obtained);
  if (audio.device && obtained.freq != 44100 && obtained.freq != 48000) {
    SDL_CloseAudioDevice(audio.device);
    audio.device = openDevice(PreferredRate, 0, obtained);
  }
  if (!audio.device) {
    // Without this SDL keeps a device-watching thread waking ten times a second.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio.subsystemStarted = false;
    return;
  }
  audio.sampleRate = obtained.freq;
  SDL_PauseAudioDevice(audio.device, 0);
}

void closeAudio() {
  if (audio.device) SDL_CloseAudioDevice(audio.device);
  if (audio.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio = Audio{};
}

void passSilentSound() {
  if (audio.device) return;
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - audio.lastSilentPass) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
  audio.lastSilentPass = now;
  skipSound(seconds);
}
