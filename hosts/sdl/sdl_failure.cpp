// host::showFailure for the SDL host: SDL's simple message box, which needs
// no window of the game's own and works before and after SDL is started.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "hosts/sdl/sdl_video.h"
#include "platform/host.h"

namespace {

// The drivers that show nothing: a box would have no display to appear on,
// and a run meant to show nothing (the installed-game checks) must never
// wait on one.
bool videoDriverShowsNothing() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr) return false;
  const std::string_view name = driver;
  return name == "dummy" || name == "offscreen";
}

}  // namespace

namespace host {

void showFailure(const char* message) {
  // Without a display named, SDL would only print complaints of its own.
  if (videoDriverShowsNothing() || !sdl::displayNamed()) return;
  // Fails at once when no display can be had; the terminal has the message.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quarnex", message, nullptr);
}

}  // namespace host
