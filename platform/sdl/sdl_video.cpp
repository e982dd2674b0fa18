// The window and the pacing of what it shows. The frame is presented only
// when its pixels or palette really differ from the frame shown last, and
// at most once a display refresh; a present asked for too early waits for
// the next pump or sleep that is in time. sdl_present_*.cpp do the drawing.
#include "platform/sdl/sdl_video.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/frame_rgb.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_present.h"

namespace {

constexpr double DefaultRefreshSeconds = 1.0 / 60;
// Room for the title bar and borders when choosing the first window size.
constexpr int DecorationAllowance = 64;

// One instance holds all the state here, and closeVideo resets it by assigning a fresh Video, so a
// later openVideo starts as if nothing had been shown.
struct Video {
  SDL_Window* window = nullptr;
  bool onRenderer = false;  // else on the window surface
  double refreshSeconds = DefaultRefreshSeconds;
  Uint64 lastPresent = 0;  // performance counter
  bool everPresented = false;
  bool redrawWanted = false;  // exposed or resized: draw the whole window again
  bool framePending = false;  // the frame differs from the presented one
  // screen.changeCount at the last comparison; while it stands still, the pixels need not be
  // compared again.
  std::uint32_t checkedChangeCount = 0;
  bool cursorShown = true;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> presentedPixels{};
  std::array<PackedColor, 16> presentedPalette{};
  // The surface presenter wraps this buffer without copying it, so it must not be resized or
  // replaced while that presenter is open.
  std::vector<std::uint32_t> rgb = std::vector<std::uint32_t>(ScreenWidth * ScreenHeight);
};

Video video;
DisplayOptions displayOptions;

double secondsSince(Uint64 then) {
  return static_cast<double>(SDL_GetPerformanceCounter() - then) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// The largest whole scale at which the window fits the usable desktop.
int firstWindowScale() {
  if (displayOptions.scale > 0) return displayOptions.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  // With 1920x1080 usable, the width allows 1920 / 640 = 3 and the height (1080 - 64) / 480 = 2,
  // so the scale is 2. The maximum below covers desktops too small for even one.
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

bool minimised() {
  return (SDL_GetWindowFlags(video.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// The change count is a cheap first test; only when it has moved are palette and pixels compared.
// A change that was undone before being presented thus clears framePending again.
void noteFrameChanges() {
  if (screen.changeCount == video.checkedChangeCount && video.everPresented) return;
  video.checkedChangeCount = screen.changeCount;
  video.framePending =
      !video.everPresented || screen.palette != video.presentedPalette ||
      std::memcmp(screen.pixels.data(), video.presentedPixels.data(), screen.pixels.size()) != 0;
}

bool rowDiffers(int y) {
  const std::uint8_t* now = screen.pixels.data() + y * ScreenWidth;
  return std::memcmp(now, video.presentedPixels.data() + y * ScreenWidth, ScreenWidth) != 0;
}

// Only the changed rows: a ticking clock changes 16 of 480.
void convertRows(RowSpan rows) {
  std::array<std::uint32_t, 16> colors;
  for (int i = 0; i < 16; ++i) colors[i] = paletteToRgb(screen.palette[i]);
  // The mask keeps the index within the 16 colours whatever the upper bits of the pixel hold.
  for (int i = rows.top * ScreenWidth; i < (rows.bottom + 1) * ScreenWidth; ++i)
    video.rgb[i] = colors[screen.pixels[i] & 15];
}

// The rows that differ from the presented frame, which then takes the
// current one's place.
RowSpan takeChangedRows() {
  RowSpan rows{0, ScreenHeight - 1};
  bool everything = !video.everPresented || screen.palette != video.presentedPalette;
  // A new palette recolours rows whose indices are the same, so then every row counts as changed.
  // Otherwise the span shrinks from both ends: with only rows 100 and 200 different it is 100 to
  // 200, unchanged rows between included. With no difference top reaches 480 while bottom stays
  // 479, which is empty.
  if (!everything) {
    while (rows.top < ScreenHeight && !rowDiffers(rows.top)) ++rows.top;
    while (rows.bottom > rows.top && !rowDiffers(rows.bottom)) --rows.bottom;
  }
  // Copied only after the comparison above, which needs the old frame.
  video.presentedPixels = screen.pixels;
  video.presentedPalette = screen.palette;
  convertRows(rows);
  video.framePending = false;
  video.everPresented = true;
  return rows;
}

void applyCursor() {
  if (pointer.shown == video.cursorShown) return;
  video.cursorShown = pointer.shown;
  SDL_ShowCursor(pointer.shown ? SDL_ENABLE : SDL_DISABLE);
}

void draw() {
  // When only a redraw is wanted the span is empty, and the presenter draws from video.rgb, which
  // still holds the rows converted earlier.
  RowSpan changed = video.framePending ? takeChangedRows() : RowSpan{};
  applyCursor();
  if (video.onRenderer)
    presentWithRenderer(video.rgb.data(), changed, video.redrawWanted);
  else
    presentWithSurface(changed, video.redrawWanted);
  // Taken after presenting, so time spent inside the presenter does not count towards the next
  // refresh interval.
  video.lastPresent = SDL_GetPerformanceCounter();
  video.redrawWanted = false;
}

void outputSize(int& width, int& height) {
  width = height = 0;
  if (!video.window) return;
  if (video.onRenderer)
    rendererOutputSize(width, height);
  else
    surfaceOutputSize(width, height);
}

// A frame that changes while the window is minimised or hidden stays pending and is presented once
// the window is back.
bool presentWaiting() {
  noteFrameChanges();
  return video.window && (video.framePending || video.redrawWanted) && !minimised();
}

}  // namespace

void setDisplayOptions(const DisplayOptions& options) { displayOptions = options; }

bool openVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Set before the renderer is opened, because SDL reads this hint when a texture is created.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  int scale = firstWindowScale();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (displayOptions.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  video.window = SDL_CreateWindow("Quarnex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  ScreenWidth * scale, ScreenHeight * scale, flags);
  if (!video.window) {
    closeVideo();
    return false;
  }
  video.onRenderer = openRendererPresenter(video.window);
  if (!video.onRenderer && !openSurfacePresenter(video.window, video.rgb.data())) {
    closeVideo();
    return false;
  }
  SDL_SetWindowMinimumSize(video.window, ScreenWidth, ScreenHeight);
  readRefreshRate();
  SDL_StartTextInput();
  video.redrawWanted = true;
  return true;
}

// Also cleans up after an openVideo that failed halfway. The presenters go first: they use the
// window, and the surface one also points into video.rgb, which the reset replaces.
void closeVideo() {
  closeRendererPresenter();
  closeSurfacePresenter();
  if (video.window) SDL_DestroyWindow(video.window);
  video = Video{};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void presentIfDue() {
  if (!presentWaiting()) return;
  if (video.everPresented && secondsSince(video.lastPresent) < video.refreshSeconds) return;
  draw();
}

// The huge value means nothing is waiting. At 60 Hz, 5 ms after the last present, the result is
// about 11.7 ms.
double secondsUntilPresent() {
  if (!presentWaiting()) return 1e9;
  if (!video.everPresented) return 0;
  return std::max(0.0, video.refreshSeconds - secondsSince(video.lastPresent));
}

void settleCursor() {
  // With a present waiting the cursor is left to draw(), so it changes together with the frame.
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
  outputSize(outputWidth, outputHeight);
  // Without an output size, window units are taken as output pixels, a ratio of one to one.
  if (outputWidth == 0) {
    outputWidth = windowWidth;
    outputHeight = windowHeight;
  }
  return windowToScreen(x, y, windowWidth, windowHeight, outputWidth, outputHeight);
}
