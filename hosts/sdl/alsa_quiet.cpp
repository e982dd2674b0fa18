// ALSA's error handler replaced by one that drops the message. SDL loads
// libasound itself at run time, so the library is looked up, not linked.
#include "hosts/sdl/alsa_quiet.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstring>

namespace sdl {

namespace {

// The shape of ALSA's snd_lib_error_handler_t.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void silenceAlsaDiagnostics() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "alsa") != 0) return;
  // Only the copy SDL already has: RTLD_NOLOAD never loads a library.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(dropAlsaMessage);
  dlclose(alsa);  // SDL's own reference keeps it loaded
}

}  // namespace sdl
