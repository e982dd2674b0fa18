// The ways the window shows the frame. With a graphics card: an SDL
// renderer with vsync, the frame in a streaming texture, scaled by the card.
// Without one (a software rasteriser such as llvmpipe counts as none): the
// window's own surface, into which only the part that changed is
// converted, scaled and sent, so a ticking clock costs next to nothing.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>

#include "platform/frame_region.h"

// What a present sends: the frame's attributes (640x480, row by row), the
// 0xFFRRGGBB colour of each, the region that differs from what is shown,
// and whether the window is to be drawn again from scratch.
struct FrameUpdate {
  const std::uint8_t* attributes = nullptr;
  std::array<std::uint32_t, 16> colors{};
  FrameRegion changed;
  bool whole = false;
};

namespace sdl {

// False when no renderer backed by a graphics card can be had.
bool openRendererPresenter(SDL_Window* window);
void closeRendererPresenter();
void presentWithRenderer(const FrameUpdate& update);
void rendererOutputSize(int& width, int& height);

bool openSurfacePresenter(SDL_Window* window);
void closeSurfacePresenter();
void presentWithSurface(const FrameUpdate& update);
void surfaceOutputSize(int& width, int& height);

}  // namespace sdl
