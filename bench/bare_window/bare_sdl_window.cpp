// The floor host_bench.sh measures the game against: a bare SDL2 program
// with a 640x480 window surface (no OpenGL: SDL_HINT_FRAMEBUFFER_ACCELERATION
// "0"), one frame drawn, then blocked in SDL_WaitEvent until Escape or a
// close. With QUARNEX_HOST_TRACE set it prints when its frame was sent, in
// the game's words, so the script reads both the same way.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void draw(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 160));
  SDL_UpdateWindowSurface(window);
}

void traceFrame() {
  if (!std::getenv("QUARNEX_HOST_TRACE")) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "quarnex: first lit frame at %lld.%09ld\n",
               static_cast<long long>(now.tv_sec), now.tv_nsec);
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  if (!window) return 1;
  draw(window);
  traceFrame();
  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
      draw(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
