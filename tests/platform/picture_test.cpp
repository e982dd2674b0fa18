// The picture file reader: its number format, its failures, loading from
// the current directory, and drawing from the sprite table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/errors.h"
#include "platform/image_block.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace {

// Every word different enough to catch a shifted or dropped value, both
// signs and the extremes included.
std::vector<int> sampleWords(int count = SpriteSheetWords) {
  // 7919 is odd and so shares no factor with 65536, which means no two of the values from this
  // formula are equal: i = 9 gives 71271, then 5735, then -27033.
  std::vector<int> words;
  for (int i = 0; i < count; ++i) words.push_back((i * 7919) % 65536 - 32768);
  // The two extremes go in by hand, so count must be at least 2.
  words[0] = 32767;
  words[1] = -32768;
  return words;
}

// Sample words with the headers every drawn image needs, so the table
// loads.
std::vector<int> drawableWords() {
  std::vector<int> words = sampleWords();
  // A block starts with its width and height, and sample words would give absurd sizes there. Tile
  // 0 starts at word 0, so its header also overwrites the two extremes that sampleWords put in
  // words 0 and 1.
  for (int code = 0; code < 30; ++code)
    words[platform::tileOffset(code)] = words[platform::tileOffset(code) + 1] = 32;
  for (int i = 0; i < 9; ++i)
    words[platform::miniTileOffset(i)] = words[platform::miniTileOffset(i) + 1] = 16;
  words[OrnamentTile] = words[OrnamentTile + 1] = 32;
  words[MenuIcon] = 24;
  words[MenuIcon + 1] = 11;
  return words;
}

// The words as text, `perLine` values a line, joined by `separator`.
std::string pictureText(const std::vector<int>& words, int perLine, const std::string& separator,
                        const std::string& lineEnd = "\r\n") {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += std::to_string(words[i]);
    // The last value ends its line even when the line is short: 8918 values at 16 a line make 557
    // full lines and one of 6. With one value a line the separator is never used.
    const bool lineFull = (i + 1) % perLine == 0 || i + 1 == words.size();
    text += lineFull ? lineEnd : separator;
  }
  return text;
}

// Gives 0 when parsing succeeds. Only GameError is caught, so an exception of another type still
// fails the test.
int errorOfParse(const std::string& text) {
  try {
    platform::parsePicture(text);
  } catch (const GameError& error) {
    return error.number;
  }
  return 0;
}

// The assertion stops at the first wrong word, which keeps one shifted value from printing
// thousands of failures. words must hold at least SpriteSheetWords values.
void expectWords(const SpriteWords& table, const std::vector<int>& words) {
  for (int i = 0; i < SpriteSheetWords; ++i) ASSERT_EQ(table[i], words[i]) << "word " << i;
}

// The menu icon may be as small as one pixel each way, but not empty, and
// must fit the screen at (45, 65) and its own 68 words.
TEST(PictureParse, TheMenuIconMayBeOnePixelButNotEmpty) {
  // The 595 x 1 case fails on size, not position: from x = 45 it ends at column 639, still on the
  // screen, but its row takes 75 bytes in each of 4 planes, so with the header the block is 152
  // words against 68.
  const struct {
    int width, height;
    bool drawable;
  } cases[] = {{1, 1, true},   {1, 11, true},   {24, 1, true},  {0, 11, false},
               {24, 0, false}, {-1, 11, false}, {24, 11, true}, {595, 1, false}};
  for (const auto& c : cases) {
    std::vector<int> words = drawableWords();
    words[MenuIcon] = c.width;
    words[MenuIcon + 1] = c.height;
    EXPECT_EQ(platform::pictureDrawable(platform::parsePicture(pictureText(words, 1, ""))),
              c.drawable)
        << c.width << " x " << c.height;
  }
}

}  // namespace

// Pins the order of the blocks: 30 tiles, the unused slot, the ornament, nine mini tiles, the menu
// icon. They lie end to end, so a change to one size moves all that follows it.
TEST(PictureLayout, OffsetsFollowTheTable) {
  EXPECT_EQ(platform::tileOffset(0), 0);
  // A tile is 258 words: 2 of header and 32 rows of 8, so tile 29 starts at 29 * 258 = 7482.
  EXPECT_EQ(platform::tileOffset(29), 7482);
  EXPECT_EQ(platform::tileOffset(29) + TileWords, UnusedTileSlot);
  EXPECT_EQ(UnusedTileSlot + TileWords, OrnamentTile);
  EXPECT_EQ(OrnamentTile + TileWords, platform::miniTileOffset(0));
  EXPECT_EQ(platform::miniTileOffset(8) + MiniTileWords, MenuIcon);
  // 24 pixels are 3 bytes a plane, 12 bytes or 6 words a row over four planes; 11 rows and the 2
  // header words make 68.
  EXPECT_EQ(MenuIconWords, 68);
  EXPECT_EQ(platform::imageBlockWords(32, 32), TileWords);
  EXPECT_EQ(platform::imageBlockWords(16, 16), MiniTileWords);
}

// Plain sample words will do here, since parsePicture does not judge headers: it takes 32767 by
// -32768 as the size of tile 0.
TEST(PictureParse, EveryLayoutLoadsTheSameTable) {
  const std::vector<int> words = sampleWords();
  const struct {
    const char* name;
    std::string text;
  } layouts[] = {
      {"one a line, CR LF", pictureText(words, 1, "")},
      {"one a line, LF only", pictureText(words, 1, "", "\n")},
      {"sixteen a line with commas", pictureText(words, 16, ",")},
      {"comma and space", pictureText(words, 10, ", ")},
      {"spaces only", pictureText(words, 12, "   ")},
      {"space before comma", pictureText(words, 8, " , ")},
      {"leading blanks and empty lines", "  \r\n\r\n " + pictureText(words, 5, ",")},
  };
  for (const auto& layout : layouts) {
    // expectWords names only the word that differs, so the trace is what tells the layouts apart.
    SCOPED_TRACE(layout.name);
    expectWords(platform::parsePicture(layout.text), words);
  }
}

TEST(PictureParse, NothingAfterTheLastValueIsRead) {
  const std::vector<int> words = sampleWords();
  // The tail would raise an error if it were read, since 99999 does not fit 16 bits and the rest
  // is letters. Parsing has to stop once the table is full.
  expectWords(platform::parsePicture(pictureText(words, 1, "") + "99999 not numbers at all"),
              words);
  // The last value may also end at the end of the file itself.
  std::string bare = pictureText(words, 4, ",");
  // pictureText closes its last line with CR LF, so dropping two characters leaves the final digit
  // as the end of the text.
  bare.erase(bare.size() - 2);
  expectWords(platform::parsePicture(bare), words);
}

TEST(PictureParse, TheSixteenBitLimitsLoad) {
  std::vector<int> words(SpriteSheetWords, -32768);
  words[100] = 32767;
  words[101] = 0;
  words[102] = -1;
  expectWords(platform::parsePicture(pictureText(words, 20, ",")), words);
}

TEST(PictureParse, BadFilesRaiseTheirErrors) {
  const std::vector<int> words = sampleWords();
  // Writes a good file, one value a line, with the text of one value replaced. The replacement
  // goes in unchecked, so it may hold commas or a tab.
  auto withWord = [&](int index, const std::string& value) {
    std::string text;
    for (int i = 0; i < SpriteSheetWords; ++i)
      text += (i == index ? value : std::to_string(words[i])) + "\r\n";
    return text;
  };
  // Three kinds of failure are kept apart: running out of values, a number outside -32768 to
  // 32767, and text that is not a number. An empty place between two commas is an error, not a
  // zero, and a tab does not count as a blank.
  const struct {
    const char* name;
    std::string text;
    int error;
  } cases[] = {
      {"empty file", "", InputPastEndOfFile},
      {"only line ends", "\r\n\r\n  \r\n", InputPastEndOfFile},
      {"8917 values", pictureText(sampleWords(SpriteSheetWords - 1), 1, ""), InputPastEndOfFile},
      {"32768", withWord(4000, "32768"), Overflow},
      {"-32769", withWord(17, "-32769"), Overflow},
      {"a huge number", withWord(0, "123456789012345678901234567890"), Overflow},
      {"the last value too large", withWord(SpriteSheetWords - 1, "40000"), Overflow},
      {"letters", withWord(5, "abc"), DeviceIoError},
      {"digits then letters", withWord(5, "12x"), DeviceIoError},
      {"a lone minus", withWord(5, "-"), DeviceIoError},
      {"two commas", withWord(5, "7,,8"), DeviceIoError},
      {"a tab", withWord(5, "\t7"), DeviceIoError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOfParse(c.text), c.error);
  }
}

// loadPicture reads from the current directory, which belongs to the whole process, so each test
// moves into a folder of its own and back again.
class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetPicture();
    home = std::filesystem::current_path();
    // The process id and the test name keep runs going on at the same time out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() /
             ("quarnex_picture_test_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
  }
  void TearDown() override {
    // The folder is left before it is removed, since some systems refuse to delete a current
    // directory.
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
    platform::resetPicture();
  }
  static void writePicture(const std::string& text) {
    // Binary mode keeps the line ends exactly as pictureText made them.
    std::ofstream("QUARNEX.PIC", std::ios::binary) << text;
  }
  static int errorOfLoad() {
    try {
      platform::loadPicture();
    } catch (const GameError& error) {
      return error.number;
    }
    return 0;
  }
  std::filesystem::path home, folder;
};

TEST_F(PictureFileTest, LoadsTheFileOfTheCurrentDirectory) {
  const std::vector<int> words = drawableWords();
  writePicture(pictureText(words, 1, ""));
  EXPECT_EQ(errorOfLoad(), 0);
  expectWords(SpriteSheet, words);
}

TEST_F(PictureFileTest, AMissingFileIsFileNotFound) { EXPECT_EQ(errorOfLoad(), FileNotFound); }

TEST_F(PictureFileTest, AShortFileLeavesTheTableAlone) {
  writePicture(pictureText(sampleWords(SpriteSheetWords - 1), 1, ""));
  EXPECT_EQ(errorOfLoad(), InputPastEndOfFile);
  // The table was cleared in SetUp, so zeros throughout show that the 8917 good values read before
  // the failure were not copied in.
  for (auto word : SpriteSheet) ASSERT_EQ(word, 0);
}

// The sprite table is cleared before each test, so a test fills in just the words it draws from.
class PutSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetScreen();
    platform::setScreenMode(ScreenMode::Graphics);
    platform::resetPicture();
  }
  void TearDown() override {
    platform::resetPicture();
    platform::resetScreen();
  }
  static int errorOf(int x, int y, int offset) {
    try {
      platform::putSprite(x, y, offset, RasterOp::Pset);
    } catch (const GameError& error) {
      return error.number;
    }
    return 0;
  }
};

TEST_F(PutSpriteTest, DrawsTheBlockAtItsOffset) {
  // Tile 3: a 32x32 block whose plane 0 and plane 2 are set, attribute 5.
  const int at = platform::tileOffset(3);
  SpriteSheet[at] = 32;
  SpriteSheet[at + 1] = 32;
  // Each row is 8 words, two for each of the four planes in turn. Planes 0 and 2 give the
  // attribute 1 + 4 = 5, and -1 sets all 16 bits, so byte order within a word does not matter.
  for (int row = 0; row < 32; ++row) {
    SpriteSheet[at + 2 + row * 8 + 0] = -1;  // plane 0, 4 bytes
    SpriteSheet[at + 2 + row * 8 + 1] = -1;
    SpriteSheet[at + 2 + row * 8 + 4] = -1;  // plane 2
    SpriteSheet[at + 2 + row * 8 + 5] = -1;
  }
  platform::putSprite(100, 50, platform::tileOffset(3), RasterOp::Pset);
  // The block covers columns 100 to 131 and rows 50 to 81; the checks take two opposite corners
  // and the pixels just outside its right and left edges.
  EXPECT_EQ(platform::pixelAt(100, 50), 5);
  EXPECT_EQ(platform::pixelAt(131, 81), 5);
  EXPECT_EQ(platform::pixelAt(132, 81), 0);
  EXPECT_EQ(platform::pixelAt(99, 50), 0);
}

TEST_F(PutSpriteTest, AHeaderLargerThanTheTableLeftRaisesIllegalFunctionCall) {
  // The menu icon has 68 words up to the end of the table. A width of 17 rounds up to 3 bytes a
  // plane, the same as 24, and fits; 25 needs 4 bytes and 90 words, and a twelfth row makes 74.
  const struct {
    int width, height, error;
  } cases[] = {{24, 11, 0},
               {17, 11, 0},
               {25, 11, IllegalFunctionCall},
               {24, 12, IllegalFunctionCall},
               {32, 32, IllegalFunctionCall},
               {-8, 11, IllegalFunctionCall}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SpriteSheet[MenuIcon] = static_cast<std::int16_t>(c.width);
    SpriteSheet[MenuIcon + 1] = static_cast<std::int16_t>(c.height);
    EXPECT_EQ(errorOf(45, 65, MenuIcon), c.error);
  }
  // The last word leaves no room for a two-word header, and -1 lies before the table, so the
  // offset itself must be checked before the header is read.
  EXPECT_EQ(errorOf(0, 0, SpriteSheetWords - 1), IllegalFunctionCall);
  EXPECT_EQ(errorOf(0, 0, -1), IllegalFunctionCall);
}
