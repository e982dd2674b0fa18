// The window, its renderer and the streaming texture that holds the frame.
// The frame is uploaded only when its pixels or palette really differ from
// the frame shown last, and shown at most once a display refresh; a present
// asked for too early waits for the next pump or sleep that is in time.
#include "platform/sdl/sdl_video.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/frame_rgb.h"
#include "platform/pointer.h"
#include "platform/screen.h"

namespace {

constexpr double DefaultRefreshSeconds = 1.0 / 60;
// Room for the title bar and borders when choosing the first window size.
constexpr int DecorationAllowance = 64;

struct Video {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  double refreshSeconds = DefaultRefreshSeconds;
  Uint64 lastPresent = 0;  // performance counter
  bool everPresented = false;
  bool redrawWanted = false;  // exposed or resized: show the last frame again
  bool framePending = false;  // the frame differs from the presented one
  std::uint32_t checkedChangeCount = 0;
  bool cursorShown = true;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> presentedPixels{};
  std::array<PackedColor, 16> presentedPalette{};
  std::vector<std::uint32_t> rgb = std::vector<std::uint32_t>(ScreenWidth * ScreenHeight);
};

Video video;

double secondsSince(Uint64 then) {
  return static_cast<double>(SDL_GetPerformanceCounter() - then) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// The largest whole scale at which the window fits the usable desktop.
int firstWindowScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  int scale = std::min(usable.w / ScreenWidth, (usable.h - DecorationAllowance) / ScreenHeight);
  return std::max(1, scale);
}

void readRefreshRate() {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(video.window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    video.refreshSeconds = 1.0 / mode.refresh_rate;
  else
    video.refreshSeconds = DefaultRefreshSeconds;
}

// Vsync where the display offers it; the software renderer when no
// accelerated one can be had.
SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

bool minimised() {
  return (SDL_GetWindowFlags(video.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void noteFrameChanges() {
  if (screen.changeCount == video.checkedChangeCount && video.everPresented) return;
  video.checkedChangeCount = screen.changeCount;
  video.framePending =
      !video.everPresented || screen.palette != video.presentedPalette ||
      std::memcmp(screen.pixels.data(), video.presentedPixels.data(), screen.pixels.size()) != 0;
}

void uploadFrame() {
  video.presentedPixels = screen.pixels;
  video.presentedPalette = screen.palette;
  frameToRgb(screen, video.rgb.data());
  SDL_UpdateTexture(video.texture, nullptr, video.rgb.data(), ScreenWidth * 4);
  video.framePending = false;
  video.everPresented = true;
}

void applyCursor() {
  if (pointer.shown == video.cursorShown) return;
  video.cursorShown = pointer.shown;
  SDL_ShowCursor(pointer.shown ? SDL_ENABLE : SDL_DISABLE);
}

void draw() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(video.renderer, &width, &height);
  Letterbox box = letterboxFor(width, height);
  SDL_Rect target{box.x, box.y, ScreenWidth * box.scale, ScreenHeight * box.scale};
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
  SDL_RenderClear(video.renderer);
  SDL_RenderCopy(video.renderer, video.texture, nullptr, &target);
  applyCursor();
  SDL_RenderPresent(video.renderer);
  video.lastPresent = SDL_GetPerformanceCounter();
  video.redrawWanted = false;
}

bool presentWaiting() {
  noteFrameChanges();
  return video.renderer && (video.framePending || video.redrawWanted) && !minimised();
}

}  // namespace

bool openVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  int scale = firstWindowScale();
  video.window = SDL_CreateWindow("Quarnex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  ScreenWidth * scale, ScreenHeight * scale,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (video.window) video.renderer = createRenderer(video.window);
  if (video.renderer)
    video.texture = SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  if (!video.texture) {
    closeVideo();
    return false;
  }
  SDL_SetWindowMinimumSize(video.window, ScreenWidth, ScreenHeight);
  readRefreshRate();
  SDL_StartTextInput();
  return true;
}

void closeVideo() {
  if (video.texture) SDL_DestroyTexture(video.texture);
  if (video.renderer) SDL_DestroyRenderer(video.renderer);
  if (video.window) SDL_DestroyWindow(video.window);
  video = Video{};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void presentIfDue() {
  if (!presentWaiting()) return;
  if (video.everPresented && secondsSince(video.lastPresent) < video.refreshSeconds) return;
  if (video.framePending) uploadFrame();
  draw();
}

double secondsUntilPresent() {
  if (!presentWaiting()) return 1e9;
  if (!video.everPresented) return 0;
  return std::max(0.0, video.refreshSeconds - secondsSince(video.lastPresent));
}

void settleCursor() {
  if (video.window && !presentWaiting()) applyCursor();
}

void takeWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: video.redrawWanted = true; break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: readRefreshRate(); break;
    default: break;
  }
}

void toggleFullScreen() {
  if (!video.window) return;
  bool full = (SDL_GetWindowFlags(video.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(video.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  video.redrawWanted = true;
}

ScreenPoint windowPointToScreen(int x, int y) {
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  if (video.window) SDL_GetWindowSize(video.window, &windowWidth, &windowHeight);
  if (video.renderer) SDL_GetRendererOutputSize(video.renderer, &outputWidth, &outputHeight);
  if (outputWidth == 0) {
    outputWidth = windowWidth;
    outputHeight = windowHeight;
  }
  return windowToScreen(x, y, windowWidth, windowHeight, outputWidth, outputHeight);
}
