// Building QUARNEX.HLX from the readable topic texts in tools/help: each
// topic is laid at its fixed record with CR LF line ends and closed by "\",
// and a text that would not fit its place or its page is refused. The tool
// make_help and the test that the committed file is up to date share it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "help/help_file.h"

// File names of the sources of topics 1..8 (entry 0 unused).
extern const std::array<std::string_view, HelpTopicCount + 1> HelpTopicSourceNames;

// A topic text as written: one page line per source line, each line shown
// from column 2 on, lines ended by LF (a CR before it is dropped).
using HelpTopicTexts = std::array<std::string, HelpTopicCount + 1>;  // 1..8

// The whole file. Throws std::runtime_error naming the topic and the reason
// when a text holds a character the page cannot show, a line is too long,
// there are too many lines, topic 2 covers its illustration, or the topic
// runs into the next topic's record.
std::string buildHelpFile(const HelpTopicTexts& topics);

// Reads the eight sources from `folder`; std::runtime_error when one is
// missing.
HelpTopicTexts readHelpSources(const std::string& folder);
