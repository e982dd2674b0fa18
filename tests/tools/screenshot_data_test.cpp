// Keeps data/screenshots in step with the game: each tools/screenshots/NAME.txt
// is played and its NAME.png must hold the pixels of the committed
// data/screenshots/NAME.png. After a change of what a screen shows, run
// tools/screenshots/make.sh BUILD_DIR and commit the pictures. Pixels are
// compared, not file bytes, so another zlib cannot fail the test.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/program_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path Scripts = fs::path(QUARNEX_SOURCE_DIR) / "tools" / "screenshots";
const fs::path Pictures = fs::path(QUARNEX_SOURCE_DIR) / "data" / "screenshots";

// The RGB pixels of a PNG, empty when it cannot be read.
std::vector<std::uint8_t> pixelsOf(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  return rgb;
}

std::string textOf(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> namesIn(const fs::path& folder, const std::string& extension) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) names.insert(entry.path().stem().string());
  return names;
}

using ScreenshotData = ProgramTest;

TEST_F(ScreenshotData, EveryScriptHasItsPictureAndNoPictureLacksAScript) {
  const std::set<std::string> scripts = namesIn(Scripts, ".txt");
  EXPECT_EQ(scripts.size(), 4u) << "the title, a square board, a hexagonal board, the editor";
  EXPECT_EQ(scripts, namesIn(Pictures, ".png"));
}

TEST_F(ScreenshotData, CommittedPicturesAreWhatTheScriptsShow) {
  for (const std::string& name : namesIn(Scripts, ".txt")) {
    ASSERT_EQ(run(textOf(Scripts / (name + ".txt"))), 0) << name;
    const std::vector<std::uint8_t> shown = pixelsOf(folder / (name + ".png"));
    ASSERT_EQ(shown.size(), 640u * 480 * 3) << name << ".txt takes no shot " << name << ".png";
    EXPECT_TRUE(pixelsOf(Pictures / (name + ".png")) == shown)
        << "data/screenshots/" << name
        << ".png is out of date: run tools/screenshots/make.sh BUILD_DIR";
  }
}

}  // namespace
