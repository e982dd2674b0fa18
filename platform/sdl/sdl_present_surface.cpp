// Showing the frame on the window's own surface, for machines without a
// graphics card: only the changed rows are scaled and sent to the display.
#include "platform/screen.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_present.h"

namespace {

struct SurfacePresenter {
  SDL_Window* window = nullptr;
  SDL_Surface* frame = nullptr;  // wraps the caller's RGB frame
};

SurfacePresenter presenter;

}  // namespace

bool openSurfacePresenter(SDL_Window* window, std::uint32_t* rgb) {
  // The window surface's own buffer (shared memory on X11), not one more
  // renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) return false;
  // 0xFFRRGGBB reads as RGB888, the usual window format, so blits are plain copies.
  presenter.frame = SDL_CreateRGBSurfaceWithFormatFrom(rgb, ScreenWidth, ScreenHeight, 32,
                                                       ScreenWidth * 4, SDL_PIXELFORMAT_RGB888);
  if (!presenter.frame) return false;
  SDL_SetSurfaceBlendMode(presenter.frame, SDL_BLENDMODE_NONE);
  presenter.window = window;
  return true;
}

void closeSurfacePresenter() {
  if (presenter.frame) SDL_FreeSurface(presenter.frame);
  presenter = SurfacePresenter{};
}

void presentWithSurface(RowSpan changed, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(presenter.window);  // new after a resize
  if (!surface) return;
  Letterbox box = letterboxFor(surface->w, surface->h);
  if (whole) {
    changed = RowSpan{0, ScreenHeight - 1};
    bool bars = surface->w != ScreenWidth * box.scale || surface->h != ScreenHeight * box.scale;
    if (bars) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  if (changed.empty()) return;
  int rows = changed.bottom - changed.top + 1;
  SDL_Rect from{0, changed.top, ScreenWidth, rows};
  SDL_Rect to{box.x, box.y + changed.top * box.scale, ScreenWidth * box.scale, rows * box.scale};
  SDL_BlitScaled(presenter.frame, &from, surface, &to);
  if (whole)
    SDL_UpdateWindowSurface(presenter.window);
  else
    SDL_UpdateWindowSurfaceRects(presenter.window, &to, 1);
}

void surfaceOutputSize(int& width, int& height) {
  SDL_Surface* surface = SDL_GetWindowSurface(presenter.window);
  width = surface ? surface->w : 0;
  height = surface ? surface->h : 0;
}
