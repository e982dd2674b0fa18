// The queue's side of Web Audio.
#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/sound_queue.h"
#include "platform/web/web_page.h"

namespace {

constexpr int AudioNone = 0, AudioResting = 1, AudioPlaying = 2;
constexpr double RestAfterSilenceSeconds = 3.0;
constexpr int MostSamples = 8192;  // the page asks for 1024 at a time

struct Audio {
  double lastPass = -1;  // seconds, emscripten_get_now's clock
  double lastSound = 0;
  std::array<std::int16_t, MostSamples> samples{};
};

Audio audio;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const short* webRenderSound(int count, int sampleRate) {
  count = std::clamp(count, 0, MostSamples);
  renderSound(audio.samples.data(), count, sampleRate);
  return audio.samples.data();
}

void serviceAudio() {
  double now = nowSeconds();
  if (audio.lastPass < 0) audio.lastPass = audio.lastSound = now;
  int state = quarnex_audio_state();
  // A resting context wakes for new sound instead, or the tone's start
  // would be skipped.
  if (state == AudioNone) skipSound(now - audio.lastPass);
  audio.lastPass = now;
  if (!soundQueueEmpty()) {
    audio.lastSound = now;
    if (state == AudioResting) quarnex_audio_wake();
  } else if (state == AudioPlaying && now - audio.lastSound > RestAfterSilenceSeconds) {
    quarnex_audio_rest();
  }
}

void resetAudio() { audio = Audio{}; }
