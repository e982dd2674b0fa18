// Showing the frame on X without a graphics card: the changed part is
// converted, scaled, into a small buffer a band of rows at a time, and each
// band goes to the server as an image (xlib_window.h). Only the first frame
// waits for the server, so that its moment is the one the title shows.
#include <algorithm>
#include <vector>

#include "platform/screen.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_present.h"
#include "platform/sdl/xlib_window.h"

namespace {

// Big enough for 25 rows of the frame at scale 1, small enough to stay in
// the cache and to fault in once.
constexpr std::size_t BandBytes = 64 * 1024;

struct XlibPresenter {
  SDL_Window* window = nullptr;
  bool sentFirstFrame = false;
  std::vector<std::uint32_t> band;
  // The palette's colours as the window's pixel values, worked out again
  // only when the palette changes.
  bool colorsKnown = false;
  std::array<std::uint32_t, 16> argb{}, pixels{};
};

XlibPresenter presenter;

const std::array<std::uint32_t, 16>& windowColors(const std::array<std::uint32_t, 16>& argb) {
  if (presenter.colorsKnown && presenter.argb == argb) return presenter.pixels;
  for (int i = 0; i < 16; ++i)
    presenter.pixels[i] =
        xlibPixel(static_cast<std::uint8_t>(argb[i] >> 16), static_cast<std::uint8_t>(argb[i] >> 8),
                  static_cast<std::uint8_t>(argb[i]));
  presenter.argb = argb;
  presenter.colorsKnown = true;
  return presenter.pixels;
}

// The window around the letterboxed frame.
void fillBars(int width, int height, const Letterbox& box) {
  const int frameWidth = ScreenWidth * box.scale, frameHeight = ScreenHeight * box.scale;
  xlibFillBlack(0, 0, width, box.y);
  xlibFillBlack(0, box.y + frameHeight, width, height - box.y - frameHeight);
  xlibFillBlack(0, box.y, box.x, frameHeight);
  xlibFillBlack(box.x + frameWidth, box.y, width - box.x - frameWidth, frameHeight);
}

// Black over a part of the frame, in window pixels.
void fillFrameBlack(const FrameRegion& part, const Letterbox& box) {
  if (part.empty()) return;
  xlibFillBlack(box.x + part.left * box.scale, box.y + part.top * box.scale,
                part.width() * box.scale, part.height() * box.scale);
}

// Black around `inner` within `band`: the rows above and below it, and
// the columns beside it.
void fillAround(const FrameRegion& band, const FrameRegion& inner, const Letterbox& box) {
  if (inner.empty()) {
    fillFrameBlack(band, box);
    return;
  }
  fillFrameBlack({band.top, inner.top - 1, band.left, band.right}, box);
  fillFrameBlack({inner.bottom + 1, band.bottom, band.left, band.right}, box);
  fillFrameBlack({inner.top, inner.bottom, band.left, inner.left - 1}, box);
  fillFrameBlack({inner.top, inner.bottom, inner.right + 1, band.right}, box);
}

void putBand(const FrameUpdate& update, const std::array<std::uint32_t, 16>& colors,
             const FrameRegion& band, const Letterbox& box) {
  const int pitch = band.width() * box.scale;
  regionToPixels(update.attributes, colors, band, box.scale, presenter.band.data(), pitch);
  xlibPutPixels(presenter.band.data(), pitch, box.x + band.left * box.scale,
                box.y + band.top * box.scale, pitch, band.height() * box.scale);
}

// A band of rows at a time. Drawing the whole frame (the first one, after
// an exposure), the black of each band is filled by the server and only the
// box around the rest is sent: the title is mostly black, and a quarter of
// its 1.2 MB goes through the socket.
void putRegion(const FrameUpdate& update, const FrameRegion& region, const Letterbox& box) {
  const std::array<std::uint32_t, 16>& colors = windowColors(update.colors);
  const std::uint32_t black = xlibPixel(0, 0, 0);
  const std::size_t rowPixels =
      static_cast<std::size_t>(region.width()) * box.scale * box.scale;  // one frame row
  const int bandRows =
      static_cast<int>(std::max<std::size_t>(1, BandBytes / (rowPixels * sizeof(std::uint32_t))));
  if (presenter.band.size() < rowPixels * bandRows) presenter.band.resize(rowPixels * bandRows);
  for (int top = region.top; top <= region.bottom; top += bandRows) {
    FrameRegion band = region;
    band.top = top;
    band.bottom = std::min(region.bottom, top + bandRows - 1);
    if (update.whole) {
      FrameRegion lit = boxOtherThan(update.attributes, colors, band, black);
      fillAround(band, lit, box);
      band = lit;
    }
    if (!band.empty()) putBand(update, colors, band, box);
  }
}

}  // namespace

bool openXlibPresenter(SDL_Window* window) {
  if (!xlibCanPutImages()) return false;
  presenter = XlibPresenter{};
  presenter.window = window;
  return true;
}

void closeXlibPresenter() { presenter = XlibPresenter{}; }

void presentWithXlib(const FrameUpdate& update) {
  int width = 0, height = 0;
  xlibOutputSize(width, height);
  Letterbox box = letterboxFor(width, height);
  FrameRegion region = update.whole ? WholeFrame : update.changed;
  if (update.whole) fillBars(width, height, box);
  if (!region.empty()) putRegion(update, region, box);
  const bool first = !presenter.sentFirstFrame;
  presenter.sentFirstFrame = true;
  xlibSend(first);
}

void xlibOutputSize(int& width, int& height) {
  width = height = 0;
  if (presenter.window) SDL_GetWindowSize(presenter.window, &width, &height);
}
