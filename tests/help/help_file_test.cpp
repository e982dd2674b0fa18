// The help file as shipped: every topic at its record and inside its page,
// the file up to date with its sources, and the builder refusing texts that
// would not fit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "help/help_file.h"
#include "tools/generators/help_build.h"

namespace {

// Binary mode matters because topics are found by byte position: translating CR LF on reading
// would shift every topic behind the first line end. The path starts at the source tree, so the
// working directory makes no difference.
std::string committedHelpFile() {
  std::ifstream in(QUARNEX_SOURCE_DIR "/data/QUARNEX.HLX", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where a topic's characters land when the viewer prints it.
struct PrintedChar {
  int row, column;
  char c;
};

// Reads topic t the way the viewer does: from its record to the first "\",
// CR skipped, LF to column 1 of the next row, after one blank at row 2.
// Fails the test when the "\" is missing before `limit`.
std::vector<PrintedChar> printTopic(const std::string& file, int t, std::size_t limit) {
  std::vector<PrintedChar> printed;
  int row = 2, column = 2;
  // HelpTopicOffsets counts records from 1 and the string counts from 0. Topic 1, at record 3,
  // starts at file[2].
  for (std::size_t b = HelpTopicOffsets[t] - 1;; ++b) {
    // Tested before the byte is read, so a topic without its end mark stops at the limit. The
    // characters found so far are still returned.
    if (b >= limit) {
      ADD_FAILURE() << "topic " << t << " has no \"\\\" before byte " << limit;
      break;
    }
    const char c = file[b];
    if (c == HelpTopicEnd) break;
    if (c == '\r') continue;
    if (c == '\n') {
      ++row;
      column = 1;
      continue;
    }
    printed.push_back({row, column++, c});
  }
  return printed;
}

// The end of the space that topic t may fill: the first byte of the next topic, or the end of the
// file for the last. Topic 1 must end before byte 633, where topic 2 starts.
std::size_t topicLimit(const std::string& file, int t) {
  return t < HelpTopicCount ? static_cast<std::size_t>(HelpTopicOffsets[t + 1] - 1) : file.size();
}

// Eight one-line topics that fit.
HelpTopicTexts smallTopics() {
  // Topics are numbered from 1, so element 0 is not filled. The lines end in LF alone, and the
  // builder turns that into CR LF.
  HelpTopicTexts topics;
  for (int t = 1; t <= HelpTopicCount; ++t) topics[t] = "Topic " + std::to_string(t) + "\n";
  return topics;
}

// Returns the builder's message, or an empty string if it accepted the texts. Only
// std::runtime_error counts as a refusal; another exception would fail the test.
std::string refusal(const HelpTopicTexts& topics) {
  try {
    buildHelpFile(topics);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// Topic 2's illustration covers rows 6..8 and 14..20 only: the rows just
// outside them, 9 among them, are free for text.
TEST(HelpFile, TheIllustrationCoversItsRowsAndNoMore) {
  for (int row = HelpFirstRow; row <= HelpLastRow; ++row) {
    const bool covered = (row >= 6 && row <= 8) || (row >= 14 && row <= 20);
    EXPECT_EQ(help::isHelpIllustrationRow(row), covered) << "row " << row;
  }
}

}  // namespace

// Entry 0 leaves the help, so the entry for a topic has the topic's own number.
TEST(HelpFile, OffsetsAndIndexEntries) {
  EXPECT_EQ(HelpTopicOffsets[1], 3);
  EXPECT_EQ(HelpTopicOffsets[2], 634);
  EXPECT_EQ(HelpTopicOffsets[8], 3509);
  EXPECT_EQ(HelpIndexEntries[0], "0.   Exit Help");
  EXPECT_EQ(HelpIndexEntries[2], "2.      Move");
  EXPECT_EQ(HelpIndexEntries[8], "8. About TAVERLIN");
}

TEST(HelpFile, EveryTopicFitsItsPlaceAndItsPage) {
  const std::string file = committedHelpFile();
  ASSERT_GT(file.size(), static_cast<std::size_t>(HelpTopicOffsets[HelpTopicCount]));
  for (int t = 1; t <= HelpTopicCount; ++t) {
    SCOPED_TRACE("topic " + std::to_string(t));
    const auto printed = printTopic(file, t, topicLimit(file, t));
    EXPECT_GT(printed.size(), 20u);
    for (const auto& p : printed) {
      EXPECT_GE(p.row, HelpFirstRow);
      EXPECT_LE(p.row, HelpLastRow);
      // Column 1 may only hold the blank that keeps the text off the frame.
      if (p.column == 1) {
        EXPECT_EQ(p.c, ' ') << "row " << p.row;
      }
      EXPECT_LE(p.column, HelpLastColumn) << "row " << p.row;
      EXPECT_GE(p.c, 32) << "row " << p.row;
      EXPECT_LE(p.c, 126) << "row " << p.row;
      if (t == 2) {
        EXPECT_FALSE(help::isHelpIllustrationRow(p.row)) << "row " << p.row;
      }
    }
  }
}

TEST(HelpFile, TopicLinesEndWithCrLf) {
  const std::string file = committedHelpFile();
  for (int t = 1; t <= HelpTopicCount; ++t) {
    SCOPED_TRACE("topic " + std::to_string(t));
    const std::size_t start = HelpTopicOffsets[t] - 1;
    const std::size_t end = file.find(HelpTopicEnd, start);
    // Without an end mark the loop below would run on past the end of the file.
    ASSERT_NE(end, std::string::npos);
    // CR and LF must come in pairs, so each is checked for the other. Both neighbours exist: b + 1
    // is at most the end mark, and the first topic starts at byte 2.
    for (std::size_t b = start; b < end; ++b) {
      if (file[b] == '\r') {
        EXPECT_EQ(file[b + 1], '\n') << "byte " << b;
      }
      if (file[b] == '\n') {
        EXPECT_EQ(file[b - 1], '\r') << "byte " << b;
      }
    }
  }
}

TEST(HelpFile, CommittedFileIsWhatTheSourcesBuild) {
  // Builds the file afresh in memory and compares every byte, so an edited source without a
  // rebuilt data file fails here.
  const std::string built = buildHelpFile(readHelpSources(QUARNEX_SOURCE_DIR "/tools/help"));
  EXPECT_TRUE(built == committedHelpFile())
      << "data/QUARNEX.HLX is out of date: run make_help from the repository root";
}

TEST(HelpBuild, PutsEachTopicAtItsRecord) {
  HelpTopicTexts topics = smallTopics();
  topics[3] = "First line\r\nSecond line\r\n\r\nFourth\r\n";
  const std::string file = buildHelpFile(topics);
  EXPECT_EQ(file.substr(HelpTopicOffsets[1] - 1, 10), "Topic 1\r\n\\");
  // Each line gets CR LF, and each line after the first also gets a leading blank unless it is
  // empty. The end mark follows the last line end.
  const std::string third = "First line\r\n Second line\r\n\r\n Fourth\r\n\\";
  EXPECT_EQ(file.substr(HelpTopicOffsets[3] - 1, third.size()), third);
  EXPECT_EQ(file.substr(HelpTopicOffsets[8] - 1), "Topic 8\r\n\\\r\n");
  // Sources with LF line ends build the same file.
  topics[3] = "First line\nSecond line\n\nFourth";
  // The last line of this text has no line end at all, and the builder supplies it.
  EXPECT_EQ(buildHelpFile(topics), file);
}

TEST(HelpBuild, RefusesTextsThatDoNotFit) {
  // The first line starts in column 2, so 78 characters reach column 79.
  const std::string longest(78, 'x');
  std::string page;
  for (int i = 0; i < 26; ++i) page += "line\n";
  const struct {
    const char* name;
    int topic;
    std::string text;
    const char* expected;  // empty: accepted
  } cases[] = {
      {"a line of 78", 1, longest + "\n", ""},
      {"a line of 79", 1, longest + "x\n", "help topic 1: line 1 is 79 characters"},
      {"26 lines", 7, page, ""},
      {"27 lines", 7, page + "more\n", "help topic 7: 27 lines"},
      {"a backslash", 5, "C:\\QUARNEX\n", "help topic 5: line 1 holds character 92"},
      {"a tab", 5, "a\tb\n", "help topic 5: line 1 holds character 9"},
      {"topic 2 on row 5", 2, "\n\n\nrow 5\n", ""},
      {"topic 2 on row 6", 2, "\n\n\n\nrow 6\n", "help topic 2: line 5 is on text row 6"},
      {"topic 2 on row 20", 2, std::string(18, '\n') + "x\n",
       "help topic 2: line 19 is on text row 20"},
      {"topic 2 of 105 bytes", 2, std::string(50, 'y') + "\n" + std::string(49, 'y'), ""},
      {"topic 2 of 106 bytes", 2, std::string(50, 'y') + "\n" + std::string(50, 'y'),
       "help topic 2: needs 106 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from texts that fit, so a refusal can only come from the one topic replaced.
    HelpTopicTexts topics = smallTopics();
    topics[c.topic] = c.text;
    const std::string message = refusal(topics);
    // Expected texts are matched as the start of the message, which may go on after them. An empty
    // text would match the start of any message, so acceptance is tested by equality.
    if (std::string(c.expected).empty())
      EXPECT_EQ(message, "");
    else
      EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
  }
}
