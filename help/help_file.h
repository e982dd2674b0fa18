// The layout of the help file QUARNEX.HLX that the help viewer and the tool
// that builds the file share: where each topic starts and the index texts.
#pragma once

#include <array>
#include <string_view>

constexpr int HelpTopicCount = 8;

// Record number of each topic's first byte, topics 1..8 (entry 0 unused).
// Record n is the byte at offset n - 1 of the file.
constexpr std::array<int, HelpTopicCount + 1> HelpTopicOffsets{0,    3,    634,  739, 1497,
                                                               1996, 2314, 2830, 3509};

// The index page's entries: topics 1..8, and at 0 the entry that leaves.
// The blanks line the words up inside the entry frames.
extern const std::array<std::string_view, HelpTopicCount + 1> HelpIndexEntries;

// A topic's text ends at this byte.
constexpr char HelpTopicEnd = '\\';

// The first text row a topic uses and the last (rows 28 and 29 hold the
// navigation bar); the viewer does not page.
constexpr int HelpFirstRow = 2;
constexpr int HelpLastRow = 27;
// Column 1 and 80 lie under the frame around the screen.
constexpr int HelpFirstColumn = 2;
constexpr int HelpLastColumn = 79;

namespace help {

// Topic 2's illustration covers these text rows.
constexpr bool isHelpIllustrationRow(int row) {
  return (row >= 6 && row <= 8) || (row >= 14 && row <= 20);
}

}  // namespace help
