// The X server's connection from SDL's window information, and XPending
// from the Xlib SDL has loaded: looked up, not linked, so the game still
// builds with SDL2 alone. This file includes no game header: Xlib's names
// (Screen, Window, ...) would clash with the game's.
#include "platform/sdl/display_wait.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
using Pending = int (*)(Display*);

struct Connection {
  Display* display = nullptr;
  int descriptor = -1;
  Pending pending = nullptr;
};

Connection connection;
#endif

}  // namespace

bool openDisplayWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  // Only the copy SDL already has: RTLD_NOLOAD never loads a library.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return false;
  auto pending = reinterpret_cast<Pending>(dlsym(xlib, "XPending"));
  dlclose(xlib);  // SDL's own reference keeps it loaded
  if (!pending || !info.info.x11.display) return false;
  connection = {info.info.x11.display, ConnectionNumber(info.info.x11.display), pending};
  return connection.descriptor >= 0;
#else
  (void)window;
  return false;
#endif
}

void closeDisplayWait() {
#if defined(SDL_VIDEO_DRIVER_X11)
  connection = Connection{};
#endif
}

DisplayWake waitOnDisplay(int milliseconds, int first, int second) {
  DisplayWake wake;
#if defined(SDL_VIDEO_DRIVER_X11)
  // What SDL's own wait checks before it polls: XPending sends what Xlib
  // holds and reads what the server sent, so nothing waits in Xlib's queue
  // (a reply SDL waited for may have brought events with it).
  if (connection.pending(connection.display) > 0) {
    wake.display = true;
    return wake;
  }
  pollfd watched[3] = {{connection.descriptor, POLLIN, 0}, {first, POLLIN, 0}, {second, POLLIN, 0}};
  if (poll(watched, 3, milliseconds) <= 0) return wake;  // the time, or a signal
  wake.display = watched[0].revents != 0;
  wake.first = watched[1].revents != 0;
  wake.second = watched[2].revents != 0;
#else
  (void)milliseconds, (void)first, (void)second;
#endif
  return wake;
}
