// Keeps data/QUARNEX.PIC in step with the code that draws it: the pictures
// are drawn again and must give the committed file byte for byte. After a
// change to the art, run make_picture data/QUARNEX.PIC and commit the file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/picture.h"
#include "platform/screen.h"
#include "tools/picture_art.h"

namespace {

class PictureData : public ::testing::Test {
 protected:
  void SetUp() override { platform::resetScreen(); }
  void TearDown() override { platform::resetScreen(); }
};

std::string committedPicture() {
  std::ifstream in(QUARNEX_SOURCE_DIR "/data/QUARNEX.PIC", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PictureData, CommittedFileIsWhatTheArtDraws) {
  const std::string drawn = art::pictureText(art::drawPictureWords());
  const std::string committed = committedPicture();
  ASSERT_FALSE(committed.empty()) << "data/QUARNEX.PIC is missing";
  EXPECT_TRUE(drawn == committed)
      << "data/QUARNEX.PIC is out of date: run make_picture data/QUARNEX.PIC";
}

TEST_F(PictureData, DrawingTwiceGivesTheSameWords) {
  EXPECT_EQ(art::drawPictureWords(), art::drawPictureWords());
}

TEST_F(PictureData, FileLoadsAsTheDrawnTable) {
  const SpriteWords drawn = art::drawPictureWords();
  EXPECT_EQ(platform::parsePicture(committedPicture()), drawn);
}

// Every image carries the header the layout draws it at, so putImage puts
// it at its size and no image runs into the next.
TEST_F(PictureData, EveryImageHasItsSize) {
  const SpriteWords words = art::drawPictureWords();
  struct Expected {
    int offset, width, height;
  };
  std::vector<Expected> expected;
  for (int code = 0; code < 30; ++code) expected.push_back({platform::tileOffset(code), 32, 32});
  expected.push_back({UnusedTileSlot, 32, 32});
  expected.push_back({OrnamentTile, 32, 32});
  for (int i = 0; i < 9; ++i) expected.push_back({platform::miniTileOffset(i), 16, 16});
  for (const Expected& e : expected) {
    EXPECT_EQ(words[e.offset], e.width) << "image at word " << e.offset;
    EXPECT_EQ(words[e.offset + 1], e.height) << "image at word " << e.offset;
  }
  EXPECT_EQ(platform::imageBlockWords(words[MenuIcon], words[MenuIcon + 1]), MenuIconWords);
  // The icon stays within the bar's icon zone, x 41..65 from its place at 45.
  EXPECT_LE(45 + words[MenuIcon] - 1, 65);
  EXPECT_LE(words[MenuIcon + 1], 16);
}

// In the hexagonal layout tiles touch from row to row, and in both layouts
// they stand 4 pixels apart: a black last column and row keep every tile
// apart from its neighbours.
TEST_F(PictureData, TilesKeepClearOfTheirLastColumnAndRow) {
  SpriteSheet = art::drawPictureWords();
  for (int code = 0; code < 30; ++code) {
    platform::clearScreen();
    platform::putSprite(0, 0, platform::tileOffset(code), RasterOp::Pset);
    for (int i = 0; i < 32; ++i) {
      EXPECT_EQ(platform::pixelAt(31, i), 0) << "tile " << code << " row " << i;
      EXPECT_EQ(platform::pixelAt(i, 31), 0) << "tile " << code << " column " << i;
    }
  }
  platform::resetPicture();
}

}  // namespace
