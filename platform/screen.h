// The display model: a 640x480 frame of 16 attributes with an 80x30 grid of
// 8x16 text cells on top, as on a VGA in its 640x480 16-colour mode. Every
// other subsystem draws only through these operations; a host shows the
// frame through the palette.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int TextRows = 30;
constexpr int TextColumns = 80;

// Passed instead of an attribute: draw in the text colour.
constexpr int CurrentColor = -1;
// floodFill's border colour "same": the border is the paint colour.
constexpr int SameColor = -2;

enum class ScreenMode { Text, Graphics };

// A colour packed as red + 256*green + 65536*blue, 6 bits each (0..63).
using PackedColor = std::int32_t;

struct Screen {
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> pixels{};  // row by row
  std::array<PackedColor, 16> palette{};
  ScreenMode mode = ScreenMode::Text;
  int cursorRow = 1;     // 1..30
  int cursorColumn = 1;  // 1..80
  int textColor = 15;
  // Bumped by every operation that may change pixels or palette; the hosts
  // and the idle detection compare it instead of the whole frame.
  std::uint32_t changeCount = 0;
  bool operator==(const Screen&) const = default;
};

extern Screen screen;

// The 16 colours start-up gives the attributes.
extern const std::array<PackedColor, 16> GamePalette;

namespace platform {

void setScreenMode(ScreenMode mode);
void clearScreen();
void setPalette(int attribute, PackedColor color);
void setPalette(const std::array<PackedColor, 16>& colors);
void setPalette();  // the display's standard colours
void setTextColor(int attribute);
void locateText(int row, int column);
void printText(std::string_view text, bool endLine);
void tabToColumn(int column);
void drawLine(int x1, int y1, int x2, int y2, int color);
void drawBox(int x1, int y1, int x2, int y2, int color);
void fillBox(int x1, int y1, int x2, int y2, int color);
void drawCircle(int x, int y, double radius, int color);
void floodFill(int x, int y, int paintColor, int borderColor);

// One pixel, for the rare caller that needs it (tests, generators).
int pixelAt(int x, int y);
void setPixel(int x, int y, int attribute);

// Resets the screen model to its start-up values (tests).
void resetScreen();

}  // namespace platform
