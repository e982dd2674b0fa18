// The SDL host's side of host.h: the pump that feeds the model and shows the
// frame, the clock, sleeping, and the window's close button.
//
// An idle Quarnex must cost next to no CPU, so a poll of a waiting program
// blocks in SDL's event wait (up to just under one clock tick) instead of
// returning at once; any event ends the wait early.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/control_flow.h"
#include "platform/host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_type_ahead.h"
#include "platform/sdl/sdl_video.h"

namespace {

constexpr double IdleWaitSeconds = 0.05;
// A busy program may poll thousands of times a second; asking the display
// server for events more than once a millisecond buys nothing.
constexpr double EventPumpInterval = 0.001;

struct Host {
  bool displayOpen = false;
  Uint64 lastEventPump = 0;  // performance counter
  bool quit = false;
  void (*closeHandler)() = nullptr;
};

Host hostState;

// Rounded up, so a wait never ends just before what it waits for.
int waitMilliseconds(double seconds) {
  return std::max(0, static_cast<int>(std::ceil(seconds * 1000)));
}

double secondsBetween(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void takeEvents() {
  takeWaitingEvents();
  hostState.lastEventPump = SDL_GetPerformanceCounter();
}

// Blocks up to `seconds` for one event and takes it with any behind it.
void waitForEvents(double seconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, waitMilliseconds(seconds))) takeEvent(event);
  takeEvents();
}

void actOnCloseRequest() {
  if (!takeCloseRequest()) return;
  hostState.quit = true;
  if (!hostState.closeHandler) throw ProgramEnd{0};
  hostState.closeHandler();
}

}  // namespace

namespace host {

bool openDisplay() {
  if (hostState.displayOpen) return true;
  if (!openVideo()) return false;
  openAudio();
  openGamepads();
  resetInput();
  hostState.displayOpen = true;
  return true;
}

void closeDisplay() {
  if (!hostState.displayOpen) return;
  closeGamepads();
  closeAudio();
  closeVideo();
  SDL_Quit();
  hostState.displayOpen = false;
}

void pump(bool idle) {
  if (!hostState.displayOpen) return;
  if (idle) typeAheadWhileWaiting();
  // A waiting program goes straight to the wait, which takes in whatever
  // SDL already has; the others take it in without waiting.
  if (idle && !pointerStepsWaiting()) {
    presentIfDue();
    settleCursor();
    waitForEvents(std::min(IdleWaitSeconds, secondsUntilPresent()));
  } else if (secondsBetween(hostState.lastEventPump, SDL_GetPerformanceCounter()) >=
             EventPumpInterval) {
    takeEvents();
  }
  deliverPointerSteps();
  serviceAudio();
  presentIfDue();
  actOnCloseRequest();  // last: the handler may poll again
}

double secondsSinceMidnight() {
  using namespace std::chrono;
  system_clock::time_point now = system_clock::now();
  std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59) +
                   std::clamp(fraction, 0.0, 0.999999);
  return seconds;
}

// Events are taken in while sleeping so none is lost; pointer steps wait
// for the next poll, which is where the program looks at them.
void sleep(double seconds) {
  if (!hostState.displayOpen) {
    SDL_Delay(static_cast<Uint32>(waitMilliseconds(seconds)));
    return;
  }
  Uint64 start = SDL_GetPerformanceCounter();
  while (true) {
    takeEvents();
    serviceAudio();
    presentIfDue();
    double left = seconds - secondsBetween(start, SDL_GetPerformanceCounter());
    if (left <= 0) break;
    waitForEvents(std::min(left, secondsUntilPresent()));
  }
}

bool pointerDevicePresent() { return true; }

bool quitRequested() { return hostState.quit; }

void setCloseHandler(void (*handler)()) { hostState.closeHandler = handler; }

bool filesChanged() { return true; }

}  // namespace host
