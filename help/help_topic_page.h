// A topic page of the help viewer, printed from the help file.
#pragma once

#include <string_view>

#include "help/help_reader.h"

namespace help {

// Prints topic t's text (CR skipped, LF to the next row) and, for topic 2,
// its illustration. False when the file ended before the topic's "\": the
// page then holds the text up to the end of the file and no illustration.
bool drawTopicPage(const HelpRecords& file, int topic);

// Prints help text at the text cursor: CR is skipped, LF goes to column 1
// of the next row, every other byte shows as its character.
void printHelpText(std::string_view bytes);

}  // namespace help
