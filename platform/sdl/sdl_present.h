// The two ways the window shows the frame. With a graphics card: an SDL
// renderer with vsync, the frame in a streaming texture, scaled by the card.
// Without one (a software rasteriser such as llvmpipe counts as none): the
// window's own surface, where only the rows that changed are scaled and
// sent, so a ticking clock costs next to nothing.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

struct RowSpan {
  int top = 0, bottom = -1;  // inclusive; empty when bottom < top
  bool empty() const { return bottom < top; }
};

// False when no renderer backed by a graphics card can be had.
bool openRendererPresenter(SDL_Window* window);
void closeRendererPresenter();
// `rgb`: the 640x480 frame as 0xFFRRGGBB; `changed`: the rows that differ
// from what is shown; `whole`: draw the window again from scratch.
void presentWithRenderer(const std::uint32_t* rgb, RowSpan changed, bool whole);
void rendererOutputSize(int& width, int& height);

bool openSurfacePresenter(SDL_Window* window, std::uint32_t* rgb);
void closeSurfacePresenter();
void presentWithSurface(RowSpan changed, bool whole);
void surfaceOutputSize(int& width, int& height);
