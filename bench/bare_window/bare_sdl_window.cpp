// The floor host_bench.sh measures the game against: a bare SDL2 program
// doing the least the game's screens need. It opens a 640x480 window
// surface (no OpenGL: SDL_HINT_FRAMEBUFFER_ACCELERATION "0") and draws one
// frame; then, waiting, it blocks in SDL_WaitEvent, and with "play" it
// wakes once a second through SDL_WaitEventTimeout and sends a 16-row
// rectangle, as the play clock does. Escape or a close ends it. With
// QUARNEX_HOST_TRACE set it prints when its frame was sent and each return
// from its wait, in the game's words, so the script reads both the same way.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

bool tracing = false;

void draw(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 160));
  SDL_UpdateWindowSurface(window);
}

// A second's tick: one band of 16 rows in a colour of its own.
void tick(SDL_Window* window, int second) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_Rect band{0, 464, 640, 16};
  SDL_FillRect(surface, &band, SDL_MapRGB(surface->format, 0, second % 2 ? 255 : 0, 0));
  SDL_UpdateWindowSurfaceRects(window, &band, 1);
}

void traceFrame() {
  if (!tracing) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "quarnex: first lit frame at %lld.%09ld\n",
               static_cast<long long>(now.tv_sec), now.tv_nsec);
}

bool ends(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}

}  // namespace

int main(int argc, char** argv) {
  const bool play = argc > 1 && std::strcmp(argv[1], "play") == 0;
  tracing = std::getenv("QUARNEX_HOST_TRACE") != nullptr;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  if (!window) return 1;
  draw(window);
  traceFrame();
  Uint32 nextTick = SDL_GetTicks() + 1000;
  int second = 0;
  for (;;) {
    SDL_Event event;
    int got = 0;
    if (play) {
      Uint32 now = SDL_GetTicks();
      got = SDL_WaitEventTimeout(&event, nextTick > now ? static_cast<int>(nextTick - now) : 0);
    } else {
      got = SDL_WaitEvent(&event);
    }
    if (tracing) std::fputs("quarnex: wait returned\n", stderr);
    if (got && ends(event)) break;
    if (got && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
      draw(window);
    if (play && !SDL_TICKS_PASSED(SDL_GetTicks(), nextTick)) continue;
    if (play) {
      tick(window, ++second);
      nextTick += 1000;
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
