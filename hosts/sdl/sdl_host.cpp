// The SDL host's side of host.h: the pump that feeds the model and shows the
// frame, the clock, sleeping, the window's close button, the end signals
// and a lost display.
//
// A waiting Quarnex must cost nothing, so a poll of a waiting program blocks
// in SDL's wait until an event comes or something is due: the program's
// wake deadline, a present held back to the display's refresh, or the sound
// device's rest. With none of these it blocks until an event.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "hosts/sdl/display_loss.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/sdl_gamepad.h"
#include "hosts/sdl/sdl_input.h"
#include "hosts/sdl/sdl_type_ahead.h"
#include "hosts/sdl/sdl_video.h"
#include "hosts/sdl/time_of_day.h"
#include "platform/control_flow.h"
#include "platform/end_signals.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/poll.h"
#include "platform/sound_queue.h"
#include "platform/wake_deadline.h"

namespace {

// A busy program may poll thousands of times a second; asking the display
// server for events more than once a millisecond buys nothing.
constexpr double EventPumpInterval = 0.001;
// Longer than this is "until an event": SDL's wait takes whole milliseconds
// in an int.
constexpr double LongestTimedWait = 3600.0;

struct Host {
  bool displayOpen = false;
  bool displayLost = false;  // nothing may be asked of the display any more
  Uint64 lastEventPump = 0;  // performance counter: the last look at events
  bool quit = false;
  void (*closeHandler)() = nullptr;
  void (*endHandler)(int) = nullptr;
  // QUARNEX_HOST_TRACE, for bench/: a line for every return from a wait and
  // for how late each deadline woke the program, gathered and written once
  // a pump, so that a wake that takes a deadline costs the measured program
  // one write to the log, not two.
  bool traceWakes = false;
  std::string trace;
  bool devicesOpen = false;  // the sound device, the controllers, the signals
};

Host hostState;

void traceLine(const char* line) {
  if (hostState.traceWakes) hostState.trace += line;
}

void writeTrace() {
  if (hostState.trace.empty()) return;
  std::fputs(hostState.trace.c_str(), stderr);
  hostState.trace.clear();
}

// Rounded up, so a wait never ends just before what it waits for.
int waitMilliseconds(double seconds) {
  return std::max(0, static_cast<int>(std::ceil(seconds * 1000)));
}

double secondsBetween(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void takeEvents() {
  SDL_PumpEvents();
  sdl::takeQueuedEvents();
  hostState.lastEventPump = SDL_GetPerformanceCounter();
}

// Blocks up to `seconds` (or until an event, for a very long time) for one
// event; the wait has looked at the display server, so what came with it
// is taken from SDL's queue without looking again.
void waitForEvents(double seconds) {
  if (seconds <= 0) {
    takeEvents();
    return;
  }
  writeTrace();  // never held through a sleep
  SDL_Event event;
  sdl::gamepadsBeforeWait(seconds);
  bool got = seconds > LongestTimedWait
                 ? SDL_WaitEvent(&event) != 0
                 : SDL_WaitEventTimeout(&event, waitMilliseconds(seconds)) != 0;
  traceLine("quarnex: wait returned\n");
  sdl::gamepadsAfterWait();
  if (got) sdl::takeEvent(event);
  sdl::takeQueuedEvents();
  hostState.lastEventPump = SDL_GetPerformanceCounter();
}

double secondsUntilSomethingIsDue() {
  double due = sdl::secondsUntilPresent();
  if (hostState.devicesOpen) due = std::min(due, sdl::secondsUntilAudioService());
  if (platform::wakeDeadlineSet())
    due = std::min(due, platform::secondsUntilWakeDeadline(host::secondsSinceMidnight()));
  return due;
}

void takeWakeDeadlineWhenDue() {
  if (!platform::wakeDeadlineSet()) return;
  double now = host::secondsSinceMidnight();
  double late = -platform::secondsUntilWakeDeadline(now);
  if (!platform::takeDueWakeDeadline(now)) return;
  platform::noteInputActivity();  // the program acts on it before the next wait
  if (!hostState.traceWakes) return;
  char line[64];
  std::snprintf(line, sizeof line, "quarnex: deadline woke %.1f ms late\n", late * 1000);
  traceLine(line);
}

// A signal handler may not touch SDL's queue, so it only notes the request
// (end_signals.h), which then calls this outside the handler: on POSIX
// systems from a thread that sleeps on the signals' pipe, on Windows from
// the console handler's thread. SDL_PushEvent may be called from any
// thread, and an event pushed before the wait begins is found by it: no
// signal is missed between a look at the flag and the wait.
Uint32 wakeEventType = static_cast<Uint32>(-1);

void pushWakeEvent() {
  SDL_Event event{};
  event.type = wakeEventType;
  SDL_PushEvent(&event);
}

void startSignalWaker() {
  wakeEventType = SDL_RegisterEvents(1);
  if (wakeEventType != static_cast<Uint32>(-1)) platform::catchEndSignalsAndWake(pushWakeEvent);
}

// A display that went away is a hang-up: the changed work is rescued as for
// SIGHUP, and the program ends without asking the display for anything.
void endOnLostDisplay() {
  static bool ending = false;
  if (ending) return;
  ending = true;
  hostState.displayLost = true;
  int code = 128 + HangUpSignal;
  try {
    if (hostState.endHandler) hostState.endHandler(HangUpSignal);
  } catch (const ProgramEnd& end) {
    code = end.exitCode;
  } catch (...) {}
  std::fflush(nullptr);
  std::_Exit(code);
}

// The sound device and the game controllers take milliseconds to open (or
// to fail to): after the title is on the screen, not before, unless a sound
// comes first. So do the end signals' handlers and the watch for a lost
// display: until then a signal has its default effect, with nothing yet to
// rescue.
void openDevicesOnceTheTitleShows() {
  if (hostState.devicesOpen || (!sdl::litFramePresented() && platform::soundQueueEmpty())) return;
  startSignalWaker();
  sdl::watchForLostDisplay(endOnLostDisplay);
  sdl::openAudio();
  sdl::openGamepads();
  hostState.devicesOpen = true;
}

// The sound queue's and the device's upkeep, once there is a device to keep.
void keepAudio() {
  if (hostState.devicesOpen) sdl::serviceAudio();
}

void actOnEndRequest() {
  int signal = platform::caughtEndSignal();
  if (signal == 0) return;
  if (hostState.endHandler) hostState.endHandler(signal);
  throw ProgramEnd{128 + signal};
}

void actOnCloseRequest() {
  if (!sdl::takeCloseRequest()) return;
  hostState.quit = true;
  if (!hostState.closeHandler) throw ProgramEnd{0};
  hostState.closeHandler();
}

}  // namespace

namespace host {

bool openDisplay() {
  if (hostState.displayOpen) return true;
  // SDL's own handlers turn SIGINT and SIGTERM into a close request, which
  // would ask the save question of a player who is not there.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL keeps the screen saver off while a window is open, as a film would
  // want; a puzzle left on its title must not keep the desktop from
  // blanking and locking. Keys and clicks keep the screen on as anywhere.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  hostState.traceWakes = std::getenv("QUARNEX_HOST_TRACE") != nullptr;
  if (!sdl::openVideo()) return false;
  sdl::resetInput();
  hostState.displayOpen = true;
  return true;
}

void closeDisplay() {
  if (!hostState.displayOpen || hostState.displayLost) return;
  if (hostState.devicesOpen) {
    sdl::closeGamepads();
    sdl::closeAudio();
  }
  // SDL's wait may have sent the window a wake-up through a connection of
  // its own that the server has not handled yet. Destroyed now, the window
  // would turn that into an X error read as SDL closes the connection, on
  // which Xlib ends the program with status 1: it is hidden instead, and
  // the process's end closes it and the connections.
  sdl::hideWindow();
  hostState.displayOpen = false;
  hostState.devicesOpen = false;
}

void pump(bool idle) {
  if (!hostState.displayOpen) return;
  // A key typed ahead goes straight into the key buffer: then there is
  // nothing to wait for.
  bool typedAhead = false;
  if (idle && !platform::keyWaiting()) {
    sdl::typeAheadWhileWaiting();
    typedAhead = platform::keyWaiting();
  }
  // A waiting program goes straight to the wait, which takes in whatever
  // SDL already has; the others take it in without waiting.
  if (idle && !sdl::pointerStepsWaiting() && !typedAhead) {
    sdl::presentIfDue();
    sdl::settleCursor();
    waitForEvents(secondsUntilSomethingIsDue());
  } else if (sdl::litFramePresented() &&
             secondsBetween(hostState.lastEventPump, SDL_GetPerformanceCounter()) >=
                 EventPumpInterval) {
    // Before the title shows, its present comes first; events wait a moment.
    takeEvents();
  }
  sdl::deliverPointerSteps();
  keepAudio();
  sdl::presentIfDue();
  openDevicesOnceTheTitleShows();
  takeWakeDeadlineWhenDue();
  writeTrace();
  actOnEndRequest();
  actOnCloseRequest();  // last: the handler may poll again
}

double secondsSinceMidnight() {
  using namespace std::chrono;
  system_clock::time_point now = system_clock::now();
  std::time_t whole = system_clock::to_time_t(now);
  static LocalTimeOfDay timeOfDay;
  int wholeOfDay = timeOfDay.at(whole, [](std::time_t second) {
    std::tm local{};
    localtime_r(&second, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
  });
  double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  return wholeOfDay + std::clamp(fraction, 0.0, 0.999999);
}

// Events are taken in while sleeping so none is lost; pointer steps wait
// for the next poll, which is where the program looks at them.
void sleep(double seconds) {
  if (!hostState.displayOpen) {
    SDL_Delay(static_cast<Uint32>(waitMilliseconds(seconds)));
    return;
  }
  Uint64 start = SDL_GetPerformanceCounter();
  takeEvents();
  while (true) {
    keepAudio();
    sdl::presentIfDue();
    openDevicesOnceTheTitleShows();
    actOnEndRequest();
    double left = seconds - secondsBetween(start, SDL_GetPerformanceCounter());
    if (left <= 0) break;
    waitForEvents(std::min(left, sdl::secondsUntilPresent()));
  }
  writeTrace();
}

bool pointerDevicePresent() { return true; }

bool quitRequested() { return hostState.quit; }

void setCloseHandler(void (*handler)()) { hostState.closeHandler = handler; }

bool filesChanged() { return true; }
void setEndHandler(void (*handler)(int)) { hostState.endHandler = handler; }
void setKeepHandler(void (*)()) {}  // the desktop hears of its end only by the end signals

}  // namespace host
