// Xlib's error handlers, set in the copy of libX11 SDL already loaded: the
// game links with SDL alone, so the two setters are looked up, not linked.
// SDL shields the requests it expects to fail with handlers of its own, so
// an error that reaches these is one Xlib would have ended the program on.
#include "hosts/sdl/display_loss.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace sdl {

namespace {

void (*lossHandler)() = nullptr;

// Display* and XErrorEvent* as Xlib passes them; only their address is used.
using ErrorHandler = int (*)(void*, void*);
using IoErrorHandler = int (*)(void*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

int onXError(void*, void*) {
  lossHandler();
  std::_Exit(1);
}

// Xlib ends the process if this returns.
int onXIoError(void*) {
  lossHandler();
  std::_Exit(1);
}

}  // namespace

void watchForLostDisplay(void (*onLoss)()) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  auto setError = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  auto setIoError = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  if (setError && setIoError) {
    lossHandler = onLoss;
    setError(onXError);
    setIoError(onXIoError);
  }
  dlclose(x11);  // SDL's own reference keeps it loaded
}

}  // namespace sdl
