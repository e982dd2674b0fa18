// SDL's controller updates by hand, and the inotify watch that stands for
// its periodic look for new controllers.
#include "platform/sdl/gamepad_updates.h"

#include <SDL2/SDL.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "platform/sdl/controller_looks.h"

namespace {

bool sdlPolls = true;  // SDL_HINT_AUTO_UPDATE_JOYSTICKS as last set
ControllerLooks looks;
bool watching = false;  // a device watch is open

constexpr std::uint32_t InputChanges = IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB;

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void letSdlPoll(bool polls) {
  if (polls == sdlPolls) return;
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, polls ? "1" : "0");
  sdlPolls = polls;
}

}  // namespace

void takeOverGamepadUpdates() {
  sdlPolls = true;
  looks = ControllerLooks{};
  letSdlPoll(false);
  updateGamepads();
}

void updateGamepads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  // While SDL polls, its pumps find controllers plugged in or out.
  if (!sdlPolls) {
    const double now = secondsNow();
    if (!controllerLookDue(looks, now, watching)) return;
    SDL_GameControllerUpdate();
    looks.lastLook = now;
  }
  letSdlPoll(SDL_NumJoysticks() > 0);
}

void noteDeviceChange() { looks.lastChange = secondsNow(); }

bool sdlPollsGamepads() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && sdlPolls; }

// A machine with no input device at all may have no /dev/input yet: then
// /dev is watched for the folder to appear (and for hidraw nodes, which
// some controllers also bring), and the folder is watched from then on.
int openDeviceWatch() {
  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0) return -1;
  if (inotify_add_watch(watch, "/dev/input", InputChanges) < 0 &&
      inotify_add_watch(watch, "/dev", IN_CREATE | IN_MOVED_TO) < 0) {
    close(watch);
    return -1;
  }
  watching = true;
  return watch;
}

void drainDeviceWatch(int descriptor) {
  alignas(inotify_event) char events[4096];
  ssize_t length;
  while ((length = read(descriptor, events, sizeof events)) > 0) {
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if ((event->mask & IN_ISDIR) && event->len > 0 && std::strcmp(event->name, "input") == 0)
        inotify_add_watch(descriptor, "/dev/input", InputChanges);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}
