// Paints the icons (tools/icon_art.h) into a folder as quarnex-SIZE.png, one
// for each size the desktops and the browser's manifest look for, and the
// browser's maskable ones as quarnex-maskable-SIZE.png.
//
//   make_icons data/icons
#include <png.h>

#include <cstdio>
#include <string>

#include "tools/icon_art.h"

namespace {

bool writeIcon(const std::string& path, int size, art::IconShape shape) {
  const std::vector<std::uint8_t> rgba = art::drawIcon(size, shape);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const art::IconFile& icon : art::iconFiles()) {
    const std::string path = folder + "/" + icon.name;
    if (!writeIcon(path, icon.size, icon.shape)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
