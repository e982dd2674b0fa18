// Showing the frame on the window's own surface, for machines without a
// graphics card: the changed part of the frame is converted straight into
// the surface, scaled, and only that part is sent to the display.
#include <vector>

#include "hosts/sdl/letterbox.h"
#include "hosts/sdl/sdl_present.h"
#include "platform/screen.h"

namespace sdl {

namespace {

struct SurfacePresenter {
  SDL_Window* window = nullptr;
};

SurfacePresenter presenter;

// The colours as the surface's own pixel values.
std::array<std::uint32_t, 16> surfaceColors(const SDL_PixelFormat* format,
                                            const std::array<std::uint32_t, 16>& argb) {
  std::array<std::uint32_t, 16> mapped;
  for (int i = 0; i < 16; ++i)
    mapped[i] = SDL_MapRGB(format, static_cast<Uint8>(argb[i] >> 16),
                           static_cast<Uint8>(argb[i] >> 8), static_cast<Uint8>(argb[i]));
  return mapped;
}

// A surface of 32-bit pixels takes them directly; any other (a 16-bit
// display) through an ARGB copy of the part that SDL converts.
void writeRegion(SDL_Surface* surface, const FrameUpdate& update, const Letterbox& box,
                 const SDL_Rect& to) {
  const FrameRegion& region = update.changed;
  if (surface->format->BytesPerPixel == 4) {
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(to.y) * surface->pitch + to.x * 4;
    platform::regionToPixels(update.attributes, surfaceColors(surface->format, update.colors),
                             region, box.scale, reinterpret_cast<std::uint32_t*>(pixels),
                             surface->pitch / 4);
    return;
  }
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(to.w) * to.h);
  platform::regionToPixels(update.attributes, update.colors, region, box.scale, argb.data(), to.w);
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), to.w, to.h, 32, to.w * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!part) return;
  SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
  SDL_Rect target = to;
  SDL_BlitSurface(part, nullptr, surface, &target);
  SDL_FreeSurface(part);
}

}  // namespace

bool openSurfacePresenter(SDL_Window* window) {
  // The window surface's own buffer (shared memory on X11), not one more
  // renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) return false;
  presenter.window = window;
  return true;
}

void closeSurfacePresenter() { presenter = SurfacePresenter{}; }

void presentWithSurface(const FrameUpdate& frameUpdate) {
  SDL_Surface* surface = SDL_GetWindowSurface(presenter.window);  // new after a resize
  if (!surface) return;
  Letterbox box = letterboxFor(surface->w, surface->h);
  FrameUpdate update = frameUpdate;
  if (update.whole) {
    update.changed = WholeFrame;
    bool bars = surface->w != ScreenWidth * box.scale || surface->h != ScreenHeight * box.scale;
    if (bars) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  const FrameRegion& region = update.changed;
  if (region.empty()) return;
  SDL_Rect to{box.x + region.left * box.scale, box.y + region.top * box.scale,
              region.width() * box.scale, region.height() * box.scale};
  bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return;
  writeRegion(surface, update, box, to);
  if (locked) SDL_UnlockSurface(surface);
  if (update.whole)
    SDL_UpdateWindowSurface(presenter.window);
  else
    SDL_UpdateWindowSurfaceRects(presenter.window, &to, 1);
}

void surfaceOutputSize(int& width, int& height) {
  SDL_Surface* surface = SDL_GetWindowSurface(presenter.window);
  width = surface ? surface->w : 0;
  height = surface ? surface->h : 0;
}

}  // namespace sdl
