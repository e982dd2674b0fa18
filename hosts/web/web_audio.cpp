// The queue's side of Web Audio.
#include "hosts/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "hosts/web/web_page.h"
#include "platform/sound_queue.h"

namespace web {

namespace {

constexpr int AudioNone = 0, AudioResting = 1, AudioPlaying = 2;
constexpr double RestAfterSilenceSeconds = 3.0;
constexpr double NothingDue = 1e30;
// The playing queue moves only in the page's audio callbacks, a buffer at
// a time: looking again sooner than this would find it where it was.
constexpr double ShortestQueueWait = 0.01;
constexpr int MostSamples = 8192;  // the page asks for 1024 at a time

struct Audio {
  double lastPass = -1;  // seconds, emscripten_get_now's clock
  double lastSound = 0;
  std::array<std::int16_t, MostSamples> samples{};
};

Audio audio;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE const short* webRenderSound(int count, int sampleRate) {
  count = std::clamp(count, 0, web::MostSamples);
  platform::renderSound(web::audio.samples.data(), count, sampleRate);
  return web::audio.samples.data();
}

namespace web {

void serviceAudio() {
  double now = nowSeconds();
  if (audio.lastPass < 0) audio.lastPass = audio.lastSound = now;
  int state = quarnex_audio_state();
  // A resting context wakes for new sound instead, or the tone's start
  // would be skipped.
  if (state == AudioNone) platform::skipSound(now - audio.lastPass);
  audio.lastPass = now;
  if (!platform::soundQueueEmpty()) {
    audio.lastSound = now;
    if (state == AudioResting) quarnex_audio_wake();
  } else if (state == AudioPlaying && now - audio.lastSound >= RestAfterSilenceSeconds) {
    quarnex_audio_rest();
  }
}

double secondsUntilAudioService() {
  if (!platform::soundQueueEmpty())
    return std::max(platform::soundQueueSecondsLeft(), ShortestQueueWait);
  if (quarnex_audio_state() != AudioPlaying || audio.lastPass < 0) return NothingDue;
  return std::max(0.0, RestAfterSilenceSeconds - (nowSeconds() - audio.lastSound));
}

void resetAudio() { audio = Audio{}; }

}  // namespace web
