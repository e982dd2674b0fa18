// Writes the frame to files: encoded in memory with libpng, then written
// like the game's own files, never through a link.
#include "hosts/scripted/frame_files.h"

#include <png.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_access.h"
#include "platform/frame_rgb.h"
#include "platform/screen.h"

namespace scripted {

namespace {

// 8-bit RGB rows of the frame.
std::vector<png_byte> frameRows() {
  std::vector<std::uint32_t> argb(ScreenWidth * ScreenHeight);
  platform::frameToRgb(screen, argb.data());
  std::vector<png_byte> rgb;
  rgb.reserve(argb.size() * 3);
  for (std::uint32_t pixel : argb) {
    rgb.push_back(static_cast<png_byte>(pixel >> 16));
    rgb.push_back(static_cast<png_byte>(pixel >> 8));
    rgb.push_back(static_cast<png_byte>(pixel));
  }
  return rgb;
}

void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
  bytes->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

// libpng reports errors by longjmp, so nothing with a destructor may live
// between setjmp and the end of this function's png calls.
bool encodePng(std::string* bytes, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, appendToBytes, noFlush);
  png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writeFramePng(const std::string& path) {
  std::vector<png_byte> rgb = frameRows();
  std::vector<png_bytep> rows(ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y) rows[y] = rgb.data() + y * ScreenWidth * 3;
  std::string bytes;
  return encodePng(&bytes, rows.data()) && platform::replaceFileBytes(path, bytes);
}

bool writeFrameDump(const std::string& path) {
  const auto* pixels = reinterpret_cast<const char*>(screen.pixels.data());
  return platform::replaceFileBytes(path, std::string_view(pixels, screen.pixels.size()));
}

}  // namespace scripted
