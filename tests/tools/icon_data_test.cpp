// Keeps data/icons in step with the painter: every committed icon must hold
// the pixels the emblem paints at its size. After a change to the emblem or
// the painter, run make_icons data/icons and commit the files. Pixels are
// compared, not file bytes, so another zlib cannot fail the test.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "tools/icon_art.h"

namespace {

struct ReadIcon {
  bool read = false;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

ReadIcon readIcon(int size) {
  const std::string path =
      QUARNEX_SOURCE_DIR "/data/icons/quarnex-" + std::to_string(size) + ".png";
  ReadIcon icon;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return icon;
  image.format = PNG_FORMAT_RGBA;
  icon.width = static_cast<int>(image.width);
  icon.height = static_cast<int>(image.height);
  icon.rgba.resize(PNG_IMAGE_SIZE(image));
  icon.read = png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr) != 0;
  return icon;
}

TEST(IconData, CommittedIconsAreWhatThePainterPaints) {
  for (int size : art::IconSizes) {
    const ReadIcon icon = readIcon(size);
    ASSERT_TRUE(icon.read) << "data/icons/quarnex-" << size << ".png is missing";
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
    EXPECT_TRUE(icon.rgba == art::drawIcon(size))
        << "data/icons/quarnex-" << size << ".png is out of date: run make_icons data/icons";
  }
}

// The painter samples the title's emblem: its middle is the grey ball's lit
// face, its corners are clear, and the top left ball shows its rim, face
// and highlight.
TEST(IconData, IconShowsTheEmblem) {
  struct Probe {
    double x, y;  // on the title screen
    int colour;
  };
  const Probe probes[] = {{320, 240, 7}, {222, 142, -1}, {418, 338, -1},
                          {285, 206, 1}, {285, 180, 9},  {277, 172, 15}};
  for (const Probe& p : probes)
    EXPECT_EQ(art::emblemColourAt(p.x, p.y), p.colour) << p.x << "," << p.y;
  const std::vector<std::uint8_t> icon = art::drawIcon(32);
  EXPECT_EQ(icon[3], 0) << "the corner is clear";
  const std::size_t middle = (16 * 32 + 16) * 4;
  EXPECT_EQ(icon[middle + 3], 255) << "the middle is covered";
}

}  // namespace
