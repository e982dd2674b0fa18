// The screen model itself: the frame, the palette, the screen mode and the
// single pixels. Text is in text.cpp, lines and shapes in drawing.cpp.
#include "platform/screen.h"

#include "platform/errors.h"
#include "platform/host.h"
#include "platform/screen_access.h"
#include "platform/screen_changes.h"

Screen screen;

namespace {

constexpr PackedColor packColor(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

}  // namespace

const std::array<PackedColor, 16> GamePalette = {
    packColor(0, 0, 0),    packColor(40, 0, 0), packColor(40, 25, 0), packColor(40, 40, 0),
    packColor(0, 40, 0),   packColor(0, 0, 40), packColor(40, 0, 40), packColor(40, 40, 40),
    packColor(20, 20, 20), packColor(63, 0, 0), packColor(63, 40, 0), packColor(63, 63, 0),
    packColor(0, 63, 0),   packColor(0, 0, 63), packColor(63, 0, 63), packColor(63, 63, 63)};

namespace platform {

namespace {

// The VGA's own 16 colours (the EGA set in 6 bits a channel).
constexpr std::array<PackedColor, 16> StandardPalette = {
    packColor(0, 0, 0),    packColor(0, 0, 42),   packColor(0, 42, 0),   packColor(0, 42, 42),
    packColor(42, 0, 0),   packColor(42, 0, 42),  packColor(42, 21, 0),  packColor(42, 42, 42),
    packColor(21, 21, 21), packColor(21, 21, 63), packColor(21, 63, 21), packColor(21, 63, 63),
    packColor(63, 21, 21), packColor(63, 21, 63), packColor(63, 63, 21), packColor(63, 63, 63)};

// A packed colour whose components each fit the VGA's 6 bits.
void requireColor(PackedColor color) {
  if ((color & ~0x3F3F3F) != 0) raiseError(IllegalFunctionCall);
}

}  // namespace

void requireInRange(int value, int lowest, int highest) {
  if (value < lowest || value > highest) raiseError(IllegalFunctionCall);
}

int drawingAttribute(int color) {
  if (color == CurrentColor) return screen.textColor;
  requireInRange(color, 0, 15);
  return color;
}

void setScreenMode(ScreenMode mode) {
  if (mode == ScreenMode::Text) {
    host::closeDisplay();
    screen.mode = ScreenMode::Text;
    return;
  }
  if (!host::openDisplay()) raiseError(DisplayUnavailable);
  screen.mode = ScreenMode::Graphics;
  screen.textColor = 15;
  screen.palette = StandardPalette;
  clearScreen();
}

void clearScreen() {
  screen.pixels.fill(0);
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
  noteWholeFrameChanged();
  ++screen.changeCount;
}

void setPalette(int attribute, PackedColor color) {
  requireInRange(attribute, 0, 15);
  requireColor(color);
  screen.palette[attribute] = color;
  ++screen.changeCount;
}

void setPalette(const std::array<PackedColor, 16>& colors) {
  for (PackedColor color : colors) requireColor(color);
  screen.palette = colors;
  ++screen.changeCount;
}

void setPalette() {
  screen.palette = StandardPalette;
  ++screen.changeCount;
}

int pixelAt(int x, int y) {
  if (!onScreen(x, y)) return -1;
  return screen.pixels[y * ScreenWidth + x];
}

void setPixel(int x, int y, int attribute) {
  plot(x, y, drawingAttribute(attribute));
  noteRowsChanged(y, y);
  ++screen.changeCount;
}

void resetScreen() {
  // The count only ever grows, so a host never mistakes the reset frame
  // for one it has already presented.
  std::uint32_t count = screen.changeCount;
  screen = Screen{};
  screen.changeCount = count + 1;
  noteWholeFrameChanged();
}

}  // namespace platform
