// The window and the pacing of what it shows. The frame is presented only
// when its pixels or palette really differ from the frame shown last, and
// at most once a display refresh; a present asked for too early waits for
// the next pump or sleep that is in time. sdl_present_*.cpp do the drawing.
#include "hosts/sdl/sdl_video.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "hosts/sdl/gpu_probe.h"
#include "hosts/sdl/sdl_present.h"
#include "hosts/sdl/window_fit.h"
#include "platform/frame_rgb.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/screen_changes.h"

namespace sdl {

namespace {

constexpr double DefaultRefreshSeconds = 1.0 / 60;

enum class Presenter { Renderer, Surface };

struct Video {
  SDL_Window* window = nullptr;
  Presenter presenter = Presenter::Surface;
  double refreshSeconds = DefaultRefreshSeconds;
  Uint64 lastPresent = 0;  // performance counter
  bool everPresented = false;
  bool redrawWanted = false;  // exposed or resized: draw the whole window again
  bool framePending = false;  // the frame differs from the presented one
  ChangedRows pendingRows;    // where, when it does
  FrameRegion pendingRegion;  // the rows and columns there that differ
  std::uint32_t checkedChangeCount = 0;
  bool cursorShown = true;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> presentedPixels{};
  std::array<PackedColor, 16> presentedPalette{};
  // The palette's colours as 0xFFRRGGBB, for the palette they were made of.
  bool argbKnown = false;
  std::array<PackedColor, 16> argbPalette{};
  std::array<std::uint32_t, 16> argb{};
  int guessedScale = 0;  // until the decorations are checked; then 0
  bool minimumSizeSet = false;
  Uint64 windowOpened = 0;  // performance counter
  // A frame with something on it has been presented. Until then the frames
  // are the black of a clearing screen, and the title must not wait a
  // refresh behind one of them.
  bool litFramePresented = false;
  bool traceFirstLitFrame = false;  // QUARNEX_HOST_TRACE, for bench/
};

Video video;
DisplayOptions displayOptions;

double secondsSince(Uint64 then) {
  return static_cast<double>(SDL_GetPerformanceCounter() - then) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Without a display SDL falls back to a driver that shows nothing, and the
// game would wait unseen for a player who cannot reach it. Only when such a
// driver is asked for by name (the tests of an installed game do) is it
// the screen.
bool drawsNowhere() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  bool nowhere = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return nowhere && !(asked && *asked);
}

bool variableSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// A display the player cannot reach gets one line saying what to set, not
// "Quarnex requires VGA." alone.
void reportNoDisplay() {
  const char* display = SDL_getenv("DISPLAY");
  if (display && *display)
    std::fprintf(stderr,
                 "quarnex: no display found at DISPLAY=%s; set DISPLAY (X11) or "
                 "WAYLAND_DISPLAY (Wayland) to a running one\n",
                 display);
  else
    std::fputs("quarnex: no display found; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)\n",
               stderr);
}

// Left to itself SDL tries every video driver in turn, and libwayland
// prints complaints of its own about one it cannot reach: the game takes
// the one the session's variables name (or SDL_VIDEODRIVER), and none when
// none is named.
bool chooseVideoDriver() {
  if (variableSet("SDL_VIDEODRIVER") || variableSet("WAYLAND_DISPLAY")) return true;
  if (!variableSet("DISPLAY")) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  return true;
}

// The scale the player asked for (--scale), if any.
std::optional<int> requestedScale() {
  if (displayOptions.scale > 0) return displayOptions.scale;
  return std::nullopt;
}

// The desktop without its panels; empty when SDL cannot tell.
DisplayArea usableArea(int display) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
  return {usable.w, usable.h};
}

// Soon after the window came up the window manager says what it draws
// around it (a property change SDL takes in with the events); when the
// guess was wrong the window takes the scale that fits. False while the
// decorations are not known yet.
bool fitToDecorations(int guessedScale) {
  WindowDecorations drawn;
  if (SDL_GetWindowBordersSize(video.window, &drawn.top, &drawn.left, &drawn.bottom,
                               &drawn.right) != 0)
    return true;  // this video driver cannot tell: the guess stands
  if (drawn.top + drawn.left + drawn.bottom + drawn.right == 0) return false;
  int display = std::max(0, SDL_GetWindowDisplayIndex(video.window));
  int scale = chooseWindowScale(usableArea(display), drawn);
  if (scale != guessedScale) {
    SDL_SetWindowSize(video.window, ScreenWidth * scale, ScreenHeight * scale);
    SDL_SetWindowPosition(video.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  return true;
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

ChangedRows joined(ChangedRows a, ChangedRows b) {
  if (a.empty()) return {b.top, b.bottom};
  if (b.empty()) return a;
  return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

// The part that differs from the presented frame, looked for once per
// change of the screen and only among the rows drawing touched: the play
// clock changes a few digits a second, and an idle game must not go through
// the whole frame for that. Pixels drawn again the same are left out.
void noteFrameChanges() {
  if (screen.changeCount == video.checkedChangeCount && video.everPresented) return;
  video.checkedChangeCount = screen.changeCount;
  ChangedRows rows = joined(video.pendingRows, platform::takeChangedRows());
  if (!video.everPresented || screen.palette != video.presentedPalette) {
    video.pendingRegion = WholeFrame;
  } else {
    video.pendingRegion = platform::differingRegion(
        screen.pixels.data(), video.presentedPixels.data(), rows.top, rows.bottom);
  }
  const FrameRegion& region = video.pendingRegion;
  video.pendingRows = region.empty() ? ChangedRows{} : ChangedRows{region.top, region.bottom};
  video.framePending = !region.empty();
}

// The part that differs from the presented frame, from the current one:
// both agree everywhere else.
FrameUpdate nextUpdate() {
  FrameUpdate update;
  update.changed = video.framePending ? video.pendingRegion : FrameRegion{};
  update.attributes = screen.pixels.data();
  if (!video.argbKnown || video.argbPalette != screen.palette) {
    for (int i = 0; i < 16; ++i) video.argb[i] = platform::paletteToRgb(screen.palette[i]);
    video.argbPalette = screen.palette;
    video.argbKnown = true;
  }
  update.colors = video.argb;
  update.whole = video.redrawWanted;
  return update;
}

// Once sent, the current frame takes the presented one's place there.
void notePresented(const FrameRegion& region) {
  for (int y = region.top; y <= region.bottom; ++y) {
    auto from = screen.pixels.begin() + y * ScreenWidth + region.left;
    std::copy(from, from + region.width(),
              video.presentedPixels.begin() + y * ScreenWidth + region.left);
  }
  video.presentedPalette = screen.palette;
  video.framePending = false;
  video.pendingRows = ChangedRows{};
  video.pendingRegion = FrameRegion{};
  video.everPresented = true;
}

void applyCursor() {
  if (pointerModel.pointer.shown == video.cursorShown) return;
  video.cursorShown = pointerModel.pointer.shown;
  SDL_ShowCursor(pointerModel.pointer.shown ? SDL_ENABLE : SDL_DISABLE);
}

// The moment the first frame with something on it (the title) reached the
// display, on the clock a benchmark can compare with its own start.
void traceFirstLitFrame() {
  if (!video.traceFirstLitFrame) return;
  video.traceFirstLitFrame = false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "quarnex: first lit frame at %lld.%09ld\n",
               static_cast<long long>(now.tv_sec), now.tv_nsec);
}

// Called right after a present, while the frame is the one sent.
void noteLitFrame() {
  if (video.litFramePresented) return;
  const auto& pixels = screen.pixels;
  video.litFramePresented =
      std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p != 0; });
  if (video.litFramePresented) traceFirstLitFrame();
}

// Only a frame with something on it holds the next one back a refresh.
bool heldBackByLastPresent() {
  return video.litFramePresented && secondsSince(video.lastPresent) < video.refreshSeconds;
}

// The frame first, then the bookkeeping and the system cursor: the copy of
// the first frame fills 300 KB not touched before (75 page faults, about
// 0.25 ms here), and the first hiding of the cursor has Xlib's cursor
// support ask the server about its RENDER extension and look through the
// cursor themes' files (about 0.9 ms), neither of which the title need
// wait for.
void draw() {
  FrameUpdate update = nextUpdate();
  switch (video.presenter) {
    case Presenter::Renderer: presentWithRenderer(update); break;
    case Presenter::Surface: presentWithSurface(update); break;
  }
  video.lastPresent = SDL_GetPerformanceCounter();
  video.redrawWanted = false;
  noteLitFrame();
  notePresented(update.changed);
  applyCursor();
}

void outputSize(int& width, int& height) {
  width = height = 0;
  if (!video.window) return;
  switch (video.presenter) {
    case Presenter::Renderer: rendererOutputSize(width, height); break;
    case Presenter::Surface: surfaceOutputSize(width, height); break;
  }
}

bool screenIsBlank() {
  return std::all_of(screen.pixels.begin(), screen.pixels.end(),
                     [](std::uint8_t p) { return p == 0; });
}

bool presentWaiting() {
  noteFrameChanges();
  if (!video.window || !(video.framePending || video.redrawWanted) || minimised()) return false;
  // Before the title there is only the black of a cleared screen: the
  // window's first frame is the title, sent as soon as it is drawn.
  return video.litFramePresented || !screenIsBlank();
}

// Once the title shows (events are taken from then on), for as long as a
// window manager may take to say; none that says nothing draws nothing.
void checkDecorationsOnce() {
  constexpr double AnswerSeconds = 2.0;
  if (video.guessedScale == 0 || !video.litFramePresented) return;
  if (fitToDecorations(video.guessedScale) || secondsSince(video.windowOpened) > AnswerSeconds)
    video.guessedScale = 0;
}

// Once the title shows. Setting the least size makes SDL ask the server for
// the window's size hints and move and raise the window (a round trip and
// about 0.5 ms here) that the title need not wait for.
void setMinimumSizeOnce() {
  if (video.minimumSizeSet || !video.litFramePresented) return;
  SDL_SetWindowMinimumSize(video.window, ScreenWidth, ScreenHeight);
  video.minimumSizeSet = true;
}

}  // namespace

void setDisplayOptions(const DisplayOptions& options) { displayOptions = options; }

bool displayNamed() {
  return variableSet("DISPLAY") || variableSet("WAYLAND_DISPLAY") || variableSet("SDL_VIDEODRIVER");
}

bool openVideo() {
  if (!chooseVideoDriver() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reportNoDisplay();
    return false;
  }
  if (drawsNowhere()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  int scale = chooseWindowScale(usableArea(0), TypicalDecorations, requestedScale());
  if (requestedScale() && scale < *requestedScale())
    std::fprintf(stderr, "quarnex: --scale %d does not fit the screen; the window takes %d\n",
                 *requestedScale(), scale);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (displayOptions.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  video.window = SDL_CreateWindow("Quarnex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  ScreenWidth * scale, ScreenHeight * scale, flags);
  if (!video.window) {
    closeVideo();
    return false;
  }
  // A scale asked for, or full screen, stands whatever the decorations.
  video.guessedScale = requestedScale() || displayOptions.fullScreen ? 0 : scale;
  video.windowOpened = SDL_GetPerformanceCounter();
  // Without a card the renderer would only be refused after loading OpenGL.
  const bool onCard = graphicsCardPresent() && openRendererPresenter(video.window);
  if (onCard)
    video.presenter = Presenter::Renderer;
  else if (openSurfacePresenter(video.window))
    video.presenter = Presenter::Surface;
  else {
    closeVideo();
    return false;
  }
  readRefreshRate();
  SDL_StartTextInput();
  video.redrawWanted = true;
  video.traceFirstLitFrame = std::getenv("QUARNEX_HOST_TRACE") != nullptr;
  return true;
}

void closeVideo() {
  closeRendererPresenter();
  closeSurfacePresenter();
  if (video.window) SDL_DestroyWindow(video.window);
  video = Video{};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void hideWindow() {
  if (video.window) SDL_HideWindow(video.window);
}

void presentIfDue() {
  if (video.window) {
    setMinimumSizeOnce();
    checkDecorationsOnce();
  }
  if (!presentWaiting() || heldBackByLastPresent()) return;
  draw();
}

double secondsUntilPresent() {
  if (!presentWaiting()) return 1e30;
  if (!video.litFramePresented) return 0;
  return std::max(0.0, video.refreshSeconds - secondsSince(video.lastPresent));
}

bool litFramePresented() { return video.litFramePresented; }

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
  outputSize(outputWidth, outputHeight);
  if (outputWidth == 0) {
    outputWidth = windowWidth;
    outputHeight = windowHeight;
  }
  return windowToScreen(x, y, windowWidth, windowHeight, outputWidth, outputHeight);
}

}  // namespace sdl
