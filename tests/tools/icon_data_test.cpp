// Keeps data/icons in step with the painter: every committed icon must hold
// the pixels the emblem paints at its size. After a change to the emblem or
// the painter, run make_icons data/icons and commit the files. Pixels are
// compared, not file bytes, so another zlib cannot fail the test.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/icon_art.h"

namespace {

struct ReadIcon {
  bool read = false;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

ReadIcon readIcon(const std::string& name) {
  const std::string path = QUARNEX_SOURCE_DIR "/data/icons/" + name;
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
  for (const art::IconFile& file : art::iconFiles()) {
    const ReadIcon icon = readIcon(file.name);
    ASSERT_TRUE(icon.read) << "data/icons/" << file.name << " is missing";
    EXPECT_EQ(icon.width, file.size);
    EXPECT_EQ(icon.height, file.size);
    EXPECT_TRUE(icon.rgba == art::drawIcon(file.size, file.shape))
        << "data/icons/" << file.name << " is out of date: run make_icons data/icons";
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

// A maskable icon is opaque to its corners, and everything outside the
// circle every mask keeps is the black behind the emblem.
TEST(IconData, MaskableIconKeepsTheEmblemInsideTheSafeCircle) {
  constexpr int Size = 192;
  const std::vector<std::uint8_t> icon = art::drawIcon(Size, art::IconShape::Maskable);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const std::uint8_t* pixel = &icon[(static_cast<std::size_t>(y) * Size + x) * 4];
      ASSERT_EQ(pixel[3], 255) << x << "," << y;
      const double fromCentre = std::hypot(x + 0.5 - Size / 2.0, y + 0.5 - Size / 2.0);
      if (fromCentre > art::MaskableSafeRadius * Size) {
        ASSERT_EQ(pixel[0] + pixel[1] + pixel[2], 0) << x << "," << y;
      }
    }
  }
}

}  // namespace
