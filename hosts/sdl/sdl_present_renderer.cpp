// Showing the frame through an SDL renderer on the graphics card: vsync
// where the display offers it, nearest-neighbour scaling by the card.
#include <string_view>
#include <vector>

#include "hosts/sdl/letterbox.h"
#include "hosts/sdl/sdl_present.h"
#include "platform/screen.h"

namespace sdl {

namespace {

struct RendererPresenter {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<std::uint32_t> argb;  // the frame as the texture takes it
};

RendererPresenter presenter;

// Mesa's and others' CPU rasterisers call themselves "accelerated" but cost
// several milliseconds of CPU a frame; the window surface is far cheaper.
bool rasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  std::string_view name = info.name;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || name == "software") return true;
  if (name != "opengl" && name != "opengles2") return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int GlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(GlRenderer) : nullptr;
  if (!text) return false;
  std::string_view description = reinterpret_cast<const char*>(text);
  for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
    if (description.find(software) != std::string_view::npos) return true;
  return false;
}

}  // namespace

bool openRendererPresenter(SDL_Window* window) {
  presenter.renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!presenter.renderer)
    presenter.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (presenter.renderer && !rasterisesOnTheCpu(presenter.renderer))
    presenter.texture = SDL_CreateTexture(presenter.renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  if (!presenter.texture) {
    closeRendererPresenter();
    return false;
  }
  presenter.argb.assign(ScreenWidth * ScreenHeight, 0);
  return true;
}

void closeRendererPresenter() {
  if (presenter.texture) SDL_DestroyTexture(presenter.texture);
  if (presenter.renderer) SDL_DestroyRenderer(presenter.renderer);
  presenter = RendererPresenter{};
}

void presentWithRenderer(const FrameUpdate& update) {
  // The texture keeps what it was given: only the changed part goes in.
  const FrameRegion& region = update.changed;
  if (!region.empty()) {
    std::uint32_t* corner = presenter.argb.data() + region.top * ScreenWidth + region.left;
    platform::regionToPixels(update.attributes, update.colors, region, 1, corner, ScreenWidth);
    SDL_Rect part{region.left, region.top, region.width(), region.height()};
    SDL_UpdateTexture(presenter.texture, &part, corner, ScreenWidth * 4);
  }
  int width = 0, height = 0;
  rendererOutputSize(width, height);
  Letterbox box = letterboxFor(width, height);
  SDL_Rect target{box.x, box.y, ScreenWidth * box.scale, ScreenHeight * box.scale};
  SDL_SetRenderDrawColor(presenter.renderer, 0, 0, 0, 255);
  SDL_RenderClear(presenter.renderer);  // the bars
  SDL_RenderCopy(presenter.renderer, presenter.texture, nullptr, &target);
  SDL_RenderPresent(presenter.renderer);
}

void rendererOutputSize(int& width, int& height) {
  SDL_GetRendererOutputSize(presenter.renderer, &width, &height);
}

}  // namespace sdl
