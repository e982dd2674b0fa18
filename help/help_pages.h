// The help viewer's pages: the index with its choice of topic
// (help_index_page), a topic page printed from the help file
// (help_topic_page), and the navigation bar under every topic
// (help_navigation_bar). Each page clears and draws the whole screen.
#pragma once

// What a page leads to: a topic 1..8, the index, or out of the viewer.
constexpr int HelpIndexPage = 0;
constexpr int HelpLeave = -1;
