// The help file read by record, and topic pages drawn from it directly:
// line ends, the Move topic's pictures, and a file with LF line ends only.
#include <filesystem>
#include <string>

#include "help/help_file.h"
#include "help/help_reader.h"
#include "help/help_topic_page.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "tests/help/help_viewer_fixture.h"
#include "tests/screen_text.h"

namespace {

using HelpReader = HelpViewerTest;
using HelpTopicPage = HelpViewerTest;

HelpRecords records(std::string bytes) { return HelpRecords{std::move(bytes)}; }

// The same topics at the same records, each line ended by LF alone.
std::string withoutCarriageReturns(const std::string& file) {
  // Blanks keep the file at its old size. A topic that loses its CRs becomes shorter, and the gap
  // falls after its end mark, where reading has already stopped.
  std::string result(file.size(), ' ');
  for (int t = 1; t <= HelpTopicCount; ++t) {
    // Records count from 1 and string positions from 0, hence the - 1.
    const std::size_t start = HelpTopicOffsets[t] - 1;
    // The + 1 takes the end mark along; without it a topic would run on into the next.
    std::string topic = file.substr(start, file.find(HelpTopicEnd, start) + 1 - start);
    std::erase(topic, '\r');
    result.replace(start, topic.size(), topic);
  }
  return result;
}

}  // namespace

// The C++ literal holds four bytes, as "\\" is a single backslash. Records 0 and 5 lie just
// outside and give no value. readHelpTopic takes a record, not a topic number, and leaves the end
// mark out of the text.
TEST_F(HelpReader, RecordsCountFromOne) {
  const HelpRecords file = records("ab\\c");
  EXPECT_EQ(help::helpRecord(file, 1), 'a');
  EXPECT_EQ(help::helpRecord(file, 4), 'c');
  EXPECT_EQ(help::helpRecord(file, 5), std::nullopt);
  EXPECT_EQ(help::helpRecord(file, 0), std::nullopt);
  EXPECT_EQ(help::readHelpTopic(file, 1).text, "ab");
  EXPECT_TRUE(help::readHelpTopic(file, 1).ended);
  const HelpTopicBytes unended = help::readHelpTopic(file, 4);
  EXPECT_EQ(unended.text, "c");
  EXPECT_FALSE(unended.ended);
  EXPECT_FALSE(help::readHelpTopic(file, 9).ended);  // past the end: nothing to read
}

TEST_F(HelpReader, OpensTheWholeFileOrNothing) {
  const std::optional<HelpRecords> file = help::openHelpFile();
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->bytes, shippedHelpFile());
  writeHelpFile("");
  // An empty file still opens, with no bytes; only a missing one gives no value.
  EXPECT_EQ(help::openHelpFile()->bytes, "");
  std::filesystem::remove(folder / "QUARNEX.HLX");
  EXPECT_FALSE(help::openHelpFile().has_value());
}

TEST_F(HelpTopicPage, LineFeedsStartRowsAndCarriageReturnsNeverShow) {
  // Topic 1 starts at record 3.
  const HelpRecords file = records("..First\r\nSecond line\n\r\n Fourth\\Fifth");
  // The first row starts at column 2 and later rows at column 1, so " First" gets its blank from
  // the page but " Fourth" from the text. "Fifth" follows the end mark and is not drawn.
  EXPECT_TRUE(help::drawTopicPage(file, 1));
  EXPECT_EQ(screenRow(2), " First");
  EXPECT_EQ(screenRow(3), "Second line");
  EXPECT_EQ(screenRow(4), "");
  EXPECT_EQ(screenRow(5), " Fourth");
  EXPECT_EQ(screenRow(6), "");
}

TEST_F(HelpTopicPage, AFileWithLineFeedsOnlyGivesTheSamePages) {
  const HelpRecords crLf = records(shippedHelpFile());
  const HelpRecords lfOnly = records(withoutCarriageReturns(crLf.bytes));
  // Makes sure that CRs were really removed; otherwise the comparison below would prove nothing.
  ASSERT_NE(crLf.bytes, lfOnly.bytes);
  for (int t = 1; t <= HelpTopicCount; ++t) {
    ASSERT_TRUE(help::drawTopicPage(crLf, t));
    // A copy, because the next drawTopicPage draws over the same screen.
    const auto shown = screen.pixels;
    EXPECT_FALSE(screenShows("\r")) << "topic " << t;
    ASSERT_TRUE(help::drawTopicPage(lfOnly, t));
    EXPECT_TRUE(shown == screen.pixels) << "topic " << t;
  }
}

// In the slide, the row 1 3 5 13 becomes 5 1 3 13. In the rotation, the eight outer cells of a 3
// by 3 block move one place clockwise around the 10: the top row 1 2 3 becomes 0 1 2, and the 3
// goes down to the right side.
TEST_F(HelpTopicPage, TheMoveTopicShowsASlideAndARotation) {
  ASSERT_TRUE(help::drawTopicPage(records(shippedHelpFile()), 2));
  EXPECT_EQ(screenTextAt(7, 34, 4), " -> ");
  EXPECT_EQ(screenTextAt(17, 34, 4), " -> ");
  const struct {
    int x, y, cellCode;
  } tiles[] = {
      {119, 87, 1},   {155, 87, 3},  {191, 87, 5},  {227, 87, 13},  {299, 87, 5},  {335, 87, 1},
      {371, 87, 3},   {407, 87, 13}, {155, 212, 1}, {191, 212, 2},  {227, 212, 3}, {299, 212, 0},
      {335, 212, 1},  {371, 212, 2}, {155, 248, 0}, {191, 248, 10}, {227, 248, 0}, {299, 248, 6},
      {335, 248, 10}, {371, 248, 3}, {155, 284, 6}, {191, 284, 5},  {227, 284, 4}, {299, 284, 5},
      {335, 284, 4},  {371, 284, 0},
  };
  for (const auto& tile : tiles) {
    EXPECT_TRUE(spriteAt(tile.x, tile.y, platform::tileOffset(tile.cellCode)))
        << tile.x << "," << tile.y;
  }
  // Other topics have no pictures.
  ASSERT_TRUE(help::drawTopicPage(records(shippedHelpFile()), 3));
  EXPECT_NE(screenTextAt(7, 35, 2), "->");
}

TEST_F(HelpTopicPage, AnUnendedTopicRunsToTheEndOfTheFile) {
  // The cut falls just before topic 2's record, so the new text starts exactly there and has no
  // end mark after it.
  std::string file = shippedHelpFile().substr(0, HelpTopicOffsets[2] - 1) + "Slide\r\nand turn";
  // False reports the missing end mark, yet the text found so far is still drawn.
  EXPECT_FALSE(help::drawTopicPage(records(file), 2));
  EXPECT_EQ(screenRow(2), " Slide");
  EXPECT_EQ(screenRow(3), "and turn");
  // A point inside the slide's first tile, which a whole topic 2 has at 119, 87.
  EXPECT_EQ(platform::pixelAt(119 + 16, 87 + 16), 0);  // no pictures over a damaged page
}
