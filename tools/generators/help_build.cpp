// Lays the help topics into QUARNEX.HLX at their records.
#include "tools/generators/help_build.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

// clang-format off
const std::array<std::string_view, HelpTopicCount + 1> HelpTopicSourceNames{
    "",           "1-introduction.txt", "2-move.txt",        "3-main-menu.txt",
    "4-preferences.txt", "5-editor.txt", "6-editor-menu.txt", "7-tips.txt",
    "8-about.txt"};
// clang-format on

namespace {

// Both ends count: columns 2 to 79, for example, would give 79 - 2 + 1 = 78 characters.
constexpr int MaxLineLength = HelpLastColumn - HelpFirstColumn + 1;
constexpr int MaxLines = HelpLastRow - HelpFirstRow + 1;

// Throws instead of returning, so callers need no error path and no partly built file reaches
// them.
[[noreturn]] void refuse(int topic, const std::string& why) {
  throw std::runtime_error("help topic " + std::to_string(topic) + ": " + why);
}

// An LF closes a line, so "a\n\nb" gives "a", "" and "b", while a final LF adds no extra empty
// line. Empty text gives no lines at all.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);  // a last line without LF
  return lines;
}

void checkLine(int topic, int lineNumber, const std::string& line) {
  const std::string where = "line " + std::to_string(lineNumber);
  // Read as unsigned, a byte above 127 fails the upper limit and is reported as a positive number:
  // a UTF-8 "é" is refused at its first byte, 195. The end mark is refused because a search for it
  // would stop inside the text.
  for (unsigned char c : line)
    if (c < 32 || c > 126 || c == HelpTopicEnd)
      refuse(topic,
             where + " holds character " + std::to_string(c) + ", which the page does not show");
  if (static_cast<int>(line.size()) > MaxLineLength)
    refuse(topic, where + " is " + std::to_string(line.size()) + " characters long; at most " +
                      std::to_string(MaxLineLength) + " fit");
  const int row = HelpFirstRow + lineNumber - 1;
  if (topic == 2 && help::isHelpIllustrationRow(row) && !line.empty())
    refuse(topic,
           where + " is on text row " + std::to_string(row) + ", which the illustration covers");
}

// The viewer prints one blank before the first line; every later line
// brings its own, so that nothing stands under the frame in column 1.
std::string encodeTopic(int topic, const std::string& text) {
  const std::vector<std::string> lines = splitLines(text);
  if (static_cast<int>(lines.size()) > MaxLines)
    refuse(topic,
           std::to_string(lines.size()) + " lines; a page holds " + std::to_string(MaxLines));
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    checkLine(topic, static_cast<int>(i) + 1, lines[i]);
    // An empty line gets no blank: "ab", "", "cd" become "ab", CR LF, CR LF, " cd", CR LF. The
    // blank is not counted in the length checkLine tests.
    if (i > 0 && !lines[i].empty()) bytes += ' ';
    bytes += lines[i] + "\r\n";
  }
  return bytes + HelpTopicEnd;
}

// Filler up to byte `start`: never read, but a line end just before each
// topic makes the file readable in an editor.
void padTo(std::string& file, std::size_t start) {
  // The subtraction is unsigned, so the file must not already reach past `start`; buildHelpFile
  // checks this after each topic but the last. A gap of 5 becomes three spaces and CR LF, a gap of
  // 1 a single space.
  const std::size_t gap = start - file.size();
  if (gap >= 2) {
    file.append(gap - 2, ' ');
    file += "\r\n";
  } else {
    file.append(gap, ' ');
  }
}

}  // namespace

std::string buildHelpFile(const HelpTopicTexts& topics) {
  std::string file;
  for (int t = 1; t <= HelpTopicCount; ++t) {
    // The offsets count bytes from 1, the string from 0.
    padTo(file, static_cast<std::size_t>(HelpTopicOffsets[t] - 1));
    const std::string bytes = encodeTopic(t, topics[t]);
    file += bytes;
    // Ending exactly where the next record starts is allowed; the last topic has no such limit.
    if (t < HelpTopicCount && file.size() > static_cast<std::size_t>(HelpTopicOffsets[t + 1] - 1))
      refuse(t, "needs " + std::to_string(bytes.size()) + " bytes with its \"\\\", but only " +
                    std::to_string(HelpTopicOffsets[t + 1] - HelpTopicOffsets[t]) +
                    " lie before topic " + std::to_string(t + 1));
  }
  return file + "\r\n";
}

HelpTopicTexts readHelpSources(const std::string& folder) {
  HelpTopicTexts topics;
  for (int t = 1; t <= HelpTopicCount; ++t) {
    const std::string path = folder + "/" + std::string(HelpTopicSourceNames[t]);
    // Binary mode hands line ends over unchanged, and splitLines deals with them.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    topics[t].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return topics;
}
