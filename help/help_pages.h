// The help viewer's pages: the index with its choice of topic, a topic page
// printed from the help file, and the navigation bar under every topic.
// Each page clears and draws the whole screen.
#pragma once

#include <string_view>

#include "help/help_reader.h"

// What a page leads to: a topic 1..8, the index, or out of the viewer.
constexpr int HelpIndexPage = 0;
constexpr int HelpLeave = -1;

// Draws the index and waits for the player: a topic 1..8 or HelpLeave.
int chooseFromIndex();

// Prints topic t's text (CR skipped, LF to the next row) and, for topic 2,
// its illustration. False when the file ended before the topic's "\": the
// page then holds the text up to the end of the file and no illustration.
bool drawTopicPage(const HelpRecords& file, int topic);

// Prints help text at the text cursor: CR is skipped, LF goes to column 1
// of the next row, every other byte shows as its character.
void printHelpText(std::string_view bytes);

// Draws the navigation bar and waits for the player's choice; returns the
// page it leads to from topic t.
int chooseFromNavigationBar(int topic);
