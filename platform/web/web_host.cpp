// The web host's side of host.h: the pump that feeds the model and shows the
// frame, the clock, sleeping and the player's files.
//
// The program's polling loops run as they do on the desktop; ASYNCIFY puts
// the program's stack aside whenever it waits, so the browser can take
// events and paint. An idle Quarnex must cost next to no CPU: a waiting poll
// waits in the page (waitForEvents, the one place that waits) until the
// player does something or a clock tick has passed.
#include <emscripten/emscripten.h>

#include "platform/host.h"
#include "platform/poll.h"
#include "platform/wake_deadline.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_input.h"
#include "platform/web/web_page.h"
#include "platform/web/web_video.h"

namespace {

// Just under one tick of the play clock: this host does not yet wait for the
// program's wake deadline alone (platform/wake_deadline.h), it only takes
// it when it has come.
constexpr double IdleWaitSeconds = 0.05;
// A program that computes without polling idly still lets the page paint
// and take events this often, so the tab never freezes.
constexpr double LongestBusySeconds = 0.1;

struct Host {
  bool displayOpen = false;
  double lastWait = 0;  // seconds, emscripten_get_now's clock
  void (*closeHandler)() = nullptr;
};

Host hostState;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// Returns after `seconds` or as soon as a key, the pointer or a touch
// reaches the page.
void waitForEvents(double seconds) {
  quarnex_wait(seconds > 0 ? seconds * 1000 : 0);
  hostState.lastWait = nowSeconds();
}

}  // namespace

namespace host {

bool openDisplay() {
  if (hostState.displayOpen) return true;
  if (!openVideo()) return false;
  resetAudio();
  hostState.displayOpen = true;
  hostState.lastWait = nowSeconds();
  return true;
}

void closeDisplay() {
  if (!hostState.displayOpen) return;
  closeVideo();
  hostState.displayOpen = false;
}

void pump(bool idle) {
  if (!hostState.displayOpen) return;
  if (idle && !pointerStepsWaiting()) {
    serviceAudio();
    presentIfChanged(true);
    waitForEvents(IdleWaitSeconds);
  } else if (nowSeconds() - hostState.lastWait >= LongestBusySeconds) {
    presentIfChanged(true);
    waitForEvents(0);
  }
  deliverPointerSteps();
  serviceAudio();
  presentIfChanged(false);
  if (takeDueWakeDeadline(secondsSinceMidnight())) noteInputActivity();
}

double secondsSinceMidnight() { return quarnex_seconds_since_midnight(); }

// Events are taken in while sleeping so none is lost; pointer steps wait
// for the next poll, which is where the program looks at them.
void sleep(double seconds) {
  double start = nowSeconds();
  while (true) {
    if (hostState.displayOpen) {
      serviceAudio();
      presentIfChanged(true);
    }
    double left = seconds - (nowSeconds() - start);
    if (left <= 0) break;
    waitForEvents(left);
  }
}

bool pointerDevicePresent() { return true; }

// A tab closes without asking the program; there is no close request to act on.
bool quitRequested() { return false; }

void setCloseHandler(void (*handler)()) { hostState.closeHandler = handler; }

// A tab that closes takes no program with it that could be asked to end.
void setEndHandler(void (*)(int)) {}

bool filesChanged() { return quarnex_store_saves() != 0; }

void showFailure(const char* message) { quarnex_show_failure(message); }

}  // namespace host
