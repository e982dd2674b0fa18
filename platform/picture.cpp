// Loading QUARNEX.PIC into the sprite table, and drawing from the table.
// The file is a list of numbers: spaces and line ends before a value are
// skipped, and a value ends at a space, a comma or a line end.
#include "platform/picture.h"

#include <sstream>
#include <string>

#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/game_folders.h"
#include "platform/screen.h"

SpriteWords SpriteSheet{};

namespace platform {

namespace {

bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool endsValue(int c) { return c == ' ' || c == ',' || isLineEnd(c); }

// False when the input ends before another value starts.
bool skipToValue(std::istream& in) {
  for (;;) {
    const int c = in.peek();
    if (c == std::char_traits<char>::eof()) return false;
    if (c != ' ' && !isLineEnd(c)) return true;
    in.get();
  }
}

// "12 , 13" is one separator: the comma after the spaces belongs to them.
void skipCommaAfterSpaces(std::istream& in) {
  while (in.peek() == ' ') in.get();
  if (in.peek() == ',') in.get();
}

std::int16_t readValue(std::istream& in) {
  if (!skipToValue(in)) raiseError(InputPastEndOfFile);
  bool negative = false;
  if (in.peek() == '-' || in.peek() == '+') negative = in.get() == '-';
  long magnitude = 0;  // stops growing once it is out of range anyway
  int digits = 0;
  int c = in.get();
  for (; c != std::char_traits<char>::eof() && !endsValue(c); c = in.get()) {
    if (c < '0' || c > '9') raiseError(DeviceIoError);
    if (magnitude <= 32768) magnitude = magnitude * 10 + (c - '0');
    ++digits;
  }
  if (digits == 0) raiseError(DeviceIoError);
  if (magnitude > (negative ? 32768 : 32767)) raiseError(Overflow);
  if (c == ' ') skipCommaAfterSpaces(in);
  return static_cast<std::int16_t>(negative ? -magnitude : magnitude);
}

bool hasSize(const SpriteWords& words, int offset, int width, int height) {
  return words[offset] == width && words[offset + 1] == height;
}

// The menu bar puts the icon at (45, 65).
bool menuIconFits(const SpriteWords& words) {
  const int width = words[MenuIcon], height = words[MenuIcon + 1];
  return width >= 1 && height >= 1 && 45 + width <= ScreenWidth && 65 + height <= ScreenHeight &&
         imageBlockWords(width, height) <= MenuIconWords;
}

}  // namespace

SpriteWords parsePicture(std::istream& in) {
  SpriteWords words{};
  for (auto& word : words) word = readValue(in);
  return words;
}

SpriteWords parsePicture(std::string_view text) {
  std::istringstream in{std::string(text)};
  return parsePicture(in);
}

bool pictureDrawable(const SpriteWords& words) {
  for (int code = 0; code < 30; ++code) {
    if (!hasSize(words, tileOffset(code), 32, 32)) return false;
  }
  for (int i = 0; i < 9; ++i) {
    if (!hasSize(words, miniTileOffset(i), 16, 16)) return false;
  }
  return hasSize(words, OrnamentTile, 32, 32) && menuIconFits(words);
}

void loadPicture() {
  std::string text;
  if (readPlainFile(dataFilePath("QUARNEX.PIC"), PictureFileLargest, text) != FileRead::Read)
    raiseError(FileNotFound);
  const SpriteWords words = parsePicture(text);
  if (!pictureDrawable(words)) raiseError(IllegalFunctionCall);
  SpriteSheet = words;
}

void putSprite(int x, int y, int offset, RasterOp op) {
  if (offset < 0 || offset + 2 > SpriteSheetWords) raiseError(IllegalFunctionCall);
  const int width = SpriteSheet[offset];
  const int height = SpriteSheet[offset + 1];
  if (width < 0 || height < 0 || imageBlockWords(width, height) > SpriteSheetWords - offset)
    raiseError(IllegalFunctionCall);
  putImage(x, y, &SpriteSheet[offset], op);
}

void resetPicture() { SpriteSheet.fill(0); }

}  // namespace platform
