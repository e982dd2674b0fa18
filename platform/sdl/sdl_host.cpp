// The SDL host's side of host.h: the pump that feeds the model and shows the
// frame, the clock, sleeping, the window's close button and the end signals.
//
// A waiting Quarnex must cost nothing, so a poll of a waiting program blocks
// until an event comes or something is due: the program's wake deadline, a
// present held back to the display's refresh, or the sound device's rest.
// With none of these it blocks until an event. On X the host blocks on the
// server's connection itself (xlib_window.h), elsewhere in SDL's wait.
#include <SDL2/SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "platform/control_flow.h"
#include "platform/end_signals.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/poll.h"
#include "platform/sdl/gamepad_updates.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_type_ahead.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/xlib_window.h"
#include "platform/sound_queue.h"
#include "platform/wake_deadline.h"

namespace {

// A busy program may poll thousands of times a second; asking the display
// server for events more than once a millisecond buys nothing.
constexpr double EventPumpInterval = 0.001;
// Longer than this is "until an event": SDL's wait takes whole milliseconds
// in an int.
constexpr double LongestTimedWait = 3600.0;
// Some of SDL's upkeep happens only in its pump: a focus change it holds
// back for 200 ms is made by the first pump after that. The host's own wait
// leaves the pump out when it has nothing to take in, so a pump that took
// something in is followed by one more, at the first wait this long after.
constexpr double FollowUpPumpSeconds = 0.25;

struct Host {
  bool displayOpen = false;
  Uint64 lastEventPump = 0;     // performance counter: the last look at events
  Uint64 lastSdlPump = 0;       // and the last SDL_PumpEvents
  bool followUpWanted = false;  // that pump may have left a change held back
  bool quit = false;
  void (*closeHandler)() = nullptr;
  void (*endHandler)(int) = nullptr;
  // QUARNEX_HOST_TRACE, for bench/: a line for every return from a wait and
  // for how late each deadline woke the program, gathered and written once
  // a pump, so that a wake that takes a deadline costs the measured program
  // one write to the log, not two (the second cost 3-4 us here).
  bool traceWakes = false;
  std::string trace;
  bool devicesOpen = false;  // the sound device and the controllers
  // Waits are on the X server's connection, with these beside it; else in
  // SDL's wait, which the waker thread wakes.
  bool waitsOnConnection = false;
  int signalDescriptor = -1;  // the end signals' pipe
  int deviceDescriptor = -1;  // the watch on /dev/input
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

// The waker thread's note that /dev/input changed, for the next look at
// the controllers.
std::atomic<bool> deviceChanged = false;

void updateControllers() {
  if (deviceChanged.exchange(false)) noteDeviceChange();
  updateGamepads();
}

// One look at the display server, then everything it brought.
void pumpSdl() {
  SDL_PumpEvents();
  hostState.lastSdlPump = SDL_GetPerformanceCounter();
  hostState.followUpWanted = true;
}

// Only a follow-up that brought something in is followed again.
void followUpPump() {
  pumpSdl();
  hostState.followUpWanted = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void takeEvents() {
  pumpSdl();
  updateControllers();
  takeQueuedEvents();
  hostState.lastEventPump = SDL_GetPerformanceCounter();
}

void drainDescriptor(int descriptor) {
  char bytes[256];
  while (read(descriptor, bytes, sizeof bytes) > 0) {}
}

// SDL's wait, done on the X server's connection: a poll of the connection
// and the host's own descriptors until an event reaches SDL's queue, a
// descriptor wakes the host or the time is up. The poll looks at Xlib's
// queue first, so SDL's pump is needed only for what the server sent: a
// cold pump before every sleep cost the play clock about 16 us a tick
// (163 against 179 us of CPU a second, side by side). Server input that
// brings no event (a reply, a property change SDL takes in itself) waits
// again for the rest of the time. While a controller is plugged in SDL
// looks at it with every pump, so the poll lasts at most a millisecond and
// every one is followed by a pump, as in SDL's own wait.
bool waitOnConnection(double seconds, SDL_Event& event) {
  const bool limited = seconds <= LongestTimedWait;
  const Uint64 start = SDL_GetPerformanceCounter();
  if (sdlPollsGamepads())
    pumpSdl();
  else if (hostState.followUpWanted &&
           secondsBetween(hostState.lastSdlPump, start) >= FollowUpPumpSeconds)
    followUpPump();
  for (;;) {
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
    int milliseconds = -1;
    if (limited) {
      double left = seconds - secondsBetween(start, SDL_GetPerformanceCounter());
      if (left <= 0) return false;
      milliseconds = waitMilliseconds(left);
    }
    const bool polling = sdlPollsGamepads();
    if (polling) milliseconds = milliseconds < 0 ? 1 : std::min(milliseconds, 1);
    DisplayWake wake =
        waitOnDisplay(milliseconds, hostState.signalDescriptor, hostState.deviceDescriptor);
    // After a signal the program ends; the pipe is emptied so that the
    // waits of its last moments block as they would otherwise.
    if (wake.first) drainDescriptor(hostState.signalDescriptor);
    if (wake.second) {
      drainDeviceWatch(hostState.deviceDescriptor);
      noteDeviceChange();
    }
    if (wake.first || wake.second) return false;
    if (!wake.display && !polling) return false;  // the time is up
    pumpSdl();
  }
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
  bool got = hostState.waitsOnConnection ? waitOnConnection(seconds, event)
             : seconds > LongestTimedWait
                 ? SDL_WaitEvent(&event) != 0
                 : SDL_WaitEventTimeout(&event, waitMilliseconds(seconds)) != 0;
  traceLine("quarnex: wait returned\n");
  if (got) takeEvent(event);
  updateControllers();
  takeQueuedEvents();
  hostState.lastEventPump = SDL_GetPerformanceCounter();
}

double secondsUntilSomethingIsDue() {
  double due = secondsUntilPresent();
  if (hostState.devicesOpen) due = std::min(due, secondsUntilAudioService());
  if (wakeDeadlineSet())
    due = std::min(due, secondsUntilWakeDeadline(host::secondsSinceMidnight()));
  return due;
}

void takeWakeDeadlineWhenDue() {
  if (!wakeDeadlineSet()) return;
  double now = host::secondsSinceMidnight();
  double late = -secondsUntilWakeDeadline(now);
  if (!takeDueWakeDeadline(now)) return;
  noteInputActivity();  // the program acts on it before the next wait
  if (!hostState.traceWakes) return;
  char line[64];
  std::snprintf(line, sizeof line, "quarnex: deadline woke %.1f ms late\n", late * 1000);
  traceLine(line);
}

// Where the host waits in SDL's wait, the end signals' pipe and the watch
// on /dev/input wake it through an event of our own, from a thread that
// sleeps on both. After a signal it stops: the program ends.
Uint32 wakeEvent = 0;

void pushWake() {
  SDL_Event event{};
  event.type = wakeEvent;
  SDL_PushEvent(&event);
}

void wakeOnSignalOrDevice(int signalDescriptor, int deviceDescriptor) {
  for (;;) {
    pollfd watched[2] = {{signalDescriptor, POLLIN, 0}, {deviceDescriptor, POLLIN, 0}};
    if (poll(watched, deviceDescriptor >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[0].revents == 0) {
      drainDeviceWatch(deviceDescriptor);
      deviceChanged = true;
    }
    pushWake();
    if (watched[0].revents != 0) return;
  }
}

void startWaker() {
  if (!catchEndSignals()) return;
  wakeEvent = SDL_RegisterEvents(1);
  if (wakeEvent == static_cast<Uint32>(-1)) return;
  std::thread(wakeOnSignalOrDevice, endSignalWakeDescriptor(), openDeviceWatch()).detach();
}

// On X the host's own wait watches both descriptors; elsewhere the thread.
void startWakeSources() {
  hostState.waitsOnConnection = xlibWindowOpen();
  if (!hostState.waitsOnConnection) {
    startWaker();
    return;
  }
  if (!catchEndSignals()) return;  // the signals keep their default effect
  hostState.signalDescriptor = endSignalWakeDescriptor();
  hostState.deviceDescriptor = openDeviceWatch();
}

void stopWakeSources() {
  if (!hostState.waitsOnConnection) return;
  if (hostState.deviceDescriptor >= 0) close(hostState.deviceDescriptor);
  hostState.waitsOnConnection = false;
  hostState.signalDescriptor = hostState.deviceDescriptor = -1;
}

// The sound device and the game controllers take milliseconds to open (or
// to fail to): after the title is on the screen, not before, unless a sound
// comes first. So do the end signals' handlers and the device watch (about
// 0.2 ms): until then a signal has its default effect, with nothing yet to
// rescue, and no controller is looked for.
void openDevicesOnceTheTitleShows() {
  if (hostState.devicesOpen || (!litFramePresented() && soundQueueEmpty())) return;
  startWakeSources();
  openAudio();
  openGamepads();
  takeOverGamepadUpdates();
  hostState.devicesOpen = true;
}

// The sound queue's and the device's upkeep, once there is a device to keep.
void keepAudio() {
  if (hostState.devicesOpen) serviceAudio();
}

void actOnEndRequest() {
  int signal = caughtEndSignal();
  if (signal == 0) return;
  if (hostState.endHandler) hostState.endHandler(signal);
  throw ProgramEnd{128 + signal};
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
  // SDL's own handlers turn SIGINT and SIGTERM into a close request, which
  // would ask the save question of a player who is not there.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL keeps the screen saver off while a window is open, as a film would
  // want; a puzzle left on its title must not keep the desktop from
  // blanking and locking. Keys and clicks keep the screen on as anywhere.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  hostState.traceWakes = std::getenv("QUARNEX_HOST_TRACE") != nullptr;
  if (!openVideo()) return false;
  resetInput();
  hostState.displayOpen = true;
  return true;
}

void closeDisplay() {
  if (!hostState.displayOpen) return;
  if (hostState.devicesOpen) {
    closeGamepads();
    closeAudio();
  }
  stopWakeSources();
  closeVideo();
  SDL_Quit();
  hostState.displayOpen = false;
  hostState.devicesOpen = false;
}

void pump(bool idle) {
  if (!hostState.displayOpen) return;
  // A key typed ahead goes straight into the key buffer: then there is
  // nothing to wait for.
  bool typedAhead = false;
  if (idle && !keyWaiting()) {
    typeAheadWhileWaiting();
    typedAhead = keyWaiting();
  }
  // A waiting program goes straight to the wait, which takes in whatever
  // SDL already has; the others take it in without waiting.
  if (idle && !pointerStepsWaiting() && !typedAhead) {
    presentIfDue();
    settleCursor();
    waitForEvents(secondsUntilSomethingIsDue());
  } else if (litFramePresented() &&
             secondsBetween(hostState.lastEventPump, SDL_GetPerformanceCounter()) >=
                 EventPumpInterval) {
    // Before the title shows, its present comes first; events wait a moment.
    takeEvents();
  }
  deliverPointerSteps();
  keepAudio();
  presentIfDue();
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
  // The local time of day changes its whole second once a second; the
  // time zone work is done then, not at every reading.
  static std::time_t lastWhole = -1;
  static double lastWholeOfDay = 0;
  if (whole != lastWhole) {
    std::tm local{};
    localtime_r(&whole, &local);
    lastWhole = whole;
    lastWholeOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59);
  }
  double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  return lastWholeOfDay + std::clamp(fraction, 0.0, 0.999999);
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
    presentIfDue();
    openDevicesOnceTheTitleShows();
    actOnEndRequest();
    double left = seconds - secondsBetween(start, SDL_GetPerformanceCounter());
    if (left <= 0) break;
    waitForEvents(std::min(left, secondsUntilPresent()));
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
