// Drawing the frame on the canvas: the changed rows are converted to RGBA
// and handed to the page, which puts them into the canvas; the browser
// scales the canvas with nearest sampling. Nothing at all is done for a frame
// that did not change, so a waiting program costs no drawing.
#include "hosts/web/web_video.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hosts/web/web_page.h"
#include "platform/frame_rgb.h"
#include "platform/pointer.h"
#include "platform/screen.h"

namespace web {

namespace {

constexpr double RefreshSeconds = 1.0 / 60;

struct Video {
  bool open = false;
  bool everPresented = false;
  double lastPresent = 0;  // seconds, emscripten_get_now's clock
  std::uint32_t checkedChangeCount = 0;
  bool cursorShown = true;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> presentedPixels{};
  std::array<PackedColor, 16> presentedPalette{};
  std::vector<std::uint32_t> rgba = std::vector<std::uint32_t>(ScreenWidth * ScreenHeight);
};

Video video;

double nowSeconds() { return emscripten_get_now() / 1000.0; }

bool rowDiffers(int y) {
  const std::uint8_t* now = screen.pixels.data() + y * ScreenWidth;
  return std::memcmp(now, video.presentedPixels.data() + y * ScreenWidth, ScreenWidth) != 0;
}

// The canvas takes bytes R, G, B, A: 0xAABBGGRR read as a little-endian word.
std::uint32_t canvasColor(PackedColor color) {
  std::uint32_t argb = platform::paletteToRgb(color);
  return 0xFF000000u | (argb & 0x0000FF00u) | ((argb & 0xFFu) << 16) | ((argb >> 16) & 0xFFu);
}

struct Rows {
  int top = 0, bottom = -1;  // inclusive; empty when bottom < top
};

Rows changedRows() {
  Rows rows{0, ScreenHeight - 1};
  if (!video.everPresented || screen.palette != video.presentedPalette) return rows;
  while (rows.top < ScreenHeight && !rowDiffers(rows.top)) ++rows.top;
  while (rows.bottom >= rows.top && !rowDiffers(rows.bottom)) --rows.bottom;
  return rows;
}

void convertRows(Rows rows) {
  std::array<std::uint32_t, 16> colors;
  for (int i = 0; i < 16; ++i) colors[i] = canvasColor(screen.palette[i]);
  for (int i = rows.top * ScreenWidth; i < (rows.bottom + 1) * ScreenWidth; ++i)
    video.rgba[i] = colors[screen.pixels[i] & 15];
}

void applyCursor() {
  if (pointerModel.pointer.shown == video.cursorShown) return;
  video.cursorShown = pointerModel.pointer.shown;
  quarnex_show_cursor(pointerModel.pointer.shown ? 1 : 0);
}

void present() {
  Rows rows = changedRows();
  if (rows.bottom >= rows.top) {
    convertRows(rows);
    quarnex_present(video.rgba.data(), rows.top, rows.bottom - rows.top + 1);
  }
  video.presentedPixels = screen.pixels;
  video.presentedPalette = screen.palette;
  video.everPresented = true;
  video.lastPresent = nowSeconds();
}

}  // namespace

bool openVideo() {
  video = Video{};
  video.open = quarnex_open_canvas() != 0;
  return video.open;
}

void closeVideo() {
  if (video.open) quarnex_close_canvas();
  video = Video{};
}

void presentIfChanged(bool now) {
  if (!video.open) return;
  bool unchanged = video.everPresented && screen.changeCount == video.checkedChangeCount;
  if (!unchanged &&
      (now || !video.everPresented || nowSeconds() - video.lastPresent >= RefreshSeconds)) {
    video.checkedChangeCount = screen.changeCount;
    present();
  }
  // The cursor goes with the frame it belongs to, so it never shows over
  // a screen the program is still drawing.
  if (now) applyCursor();
}

}  // namespace web
