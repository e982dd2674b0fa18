// The web host's side of host.h: the pump that feeds the model and shows the
// frame, the clock, sleeping and the player's files.
//
// The program's polling loops run as they do on the desktop; ASYNCIFY puts
// the program's stack aside whenever it waits, so the browser can take
// events and paint. A waiting Quarnex must cost nothing, so a waiting poll
// waits in the page (waitForEvents, the one place that waits) until the
// player does something, the page is shown again, or something is due: the
// program's wake deadline or the audio's upkeep. With none of these it
// waits until an event, with no timer at all.
//
// A browser may discard a hidden page without telling it, so the page's
// being hidden is a warning: the next pump calls the keep handler, which
// keeps the player's changed work in IndexedDB while the page still runs.
// Never from inside the page's event handler, where the program's stack is
// put aside.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "filing/name_entry.h"
#include "hosts/web/message_text.h"
#include "hosts/web/web_audio.h"
#include "hosts/web/web_input.h"
#include "hosts/web/web_page.h"
#include "hosts/web/web_video.h"
#include "platform/host.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "platform/wake_deadline.h"

namespace {

// Longer than this is "until an event": a browser's timer fires at once
// when given more than 2^31 - 1 milliseconds.
constexpr double LongestTimedWait = 3600.0;
constexpr double UntilAnEvent = -1;  // quarnex_wait's "no timer"
// A program that computes without polling idly still lets the page paint
// and take events this often, so the tab never freezes.
constexpr double LongestBusySeconds = 0.1;

struct Host {
  bool displayOpen = false;
  double lastWait = 0;  // seconds, emscripten_get_now's clock
  void (*closeHandler)() = nullptr;
  void (*keepHandler)() = nullptr;
  bool keeping = false;  // inside the keep handler: a pump there does not call it again
  bool naming = false;   // the page was told the name entry shows
  std::uint32_t readChangeCount = 0;  // the frame the message was last read from
  std::string announced;              // the message the page was last told of
};

Host hostState;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

// Returns after `seconds` (rounded up to whole milliseconds, so it never
// ends just before what it waits for) or as soon as a key, the pointer or a
// touch reaches the page; a very long wait has no timer.
void waitForEvents(double seconds) {
  double milliseconds =
      seconds > LongestTimedWait ? UntilAnEvent : std::ceil(std::max(0.0, seconds) * 1000);
  quarnex_wait(milliseconds);
  hostState.lastWait = nowSeconds();
}

double secondsUntilSomethingIsDue() {
  double due = web::secondsUntilAudioService();
  if (platform::wakeDeadlineSet())
    due = std::min(due, platform::secondsUntilWakeDeadline(host::secondsSinceMidnight()));
  return due;
}

void keepWorkWhenHidden() {
  if (hostState.keeping || !quarnex_take_hide() || !hostState.keepHandler) return;
  hostState.keeping = true;
  hostState.keepHandler();
  hostState.keeping = false;
}

// Every wait is preceded by a pump, so the page knows before the player
// types.
void tellNameEntry() {
  bool naming = nameEntryState.typedText != nullptr;
  if (naming == hostState.naming) return;
  hostState.naming = naming;
  quarnex_name_entry(naming ? 1 : 0);
}

// A message box's text goes to the page's live region as the program
// waits on it; looked for only in a frame that changed.
void tellMessage() {
  if (screen.changeCount == hostState.readChangeCount) return;
  hostState.readChangeCount = screen.changeCount;
  std::string message = messageText::shownMessage();
  if (message == hostState.announced) return;
  hostState.announced = message;
  quarnex_announce(messageText::utf8(message).c_str());
}

void takeWakeDeadlineWhenDue() {
  if (platform::takeDueWakeDeadline(host::secondsSinceMidnight()))
    platform::noteInputActivity();  // the program acts on it before the next wait
}

}  // namespace

namespace host {

bool openDisplay() {
  if (hostState.displayOpen) return true;
  if (!web::openVideo()) return false;
  web::resetAudio();
  hostState.displayOpen = true;
  hostState.lastWait = nowSeconds();
  return true;
}

void closeDisplay() {
  if (!hostState.displayOpen) return;
  web::closeVideo();
  hostState.displayOpen = false;
}

void pump(bool idle) {
  if (!hostState.displayOpen) return;
  tellNameEntry();
  if (idle && !web::pointerStepsWaiting()) {
    tellMessage();
    web::serviceAudio();
    web::presentIfChanged(true);
    waitForEvents(secondsUntilSomethingIsDue());
  } else if (nowSeconds() - hostState.lastWait >= LongestBusySeconds) {
    web::presentIfChanged(true);
    waitForEvents(0);
  }
  web::deliverPointerSteps();
  web::serviceAudio();
  web::presentIfChanged(false);
  takeWakeDeadlineWhenDue();
  keepWorkWhenHidden();
}

double secondsSinceMidnight() { return quarnex_seconds_since_midnight(); }

// Events are taken in while sleeping so none is lost; pointer steps wait
// for the next poll, which is where the program looks at them.
void sleep(double seconds) {
  double start = nowSeconds();
  while (true) {
    if (hostState.displayOpen) {
      web::serviceAudio();
      web::presentIfChanged(true);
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

void setKeepHandler(void (*handler)()) { hostState.keepHandler = handler; }

bool filesChanged() { return quarnex_store_saves() != 0; }

void showFailure(const char* message) { quarnex_show_failure(message); }

}  // namespace host
