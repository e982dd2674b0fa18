// The help index texts.
#include "help/help_file.h"

// Holds the index page's labels, ordered so that each one's position equals its leading digit.
const std::array<std::string_view, HelpTopicCount + 1> HelpIndexEntries{
    "0.   Exit Help", "1.  Introduction", "2.      Move", "3.   Main Menu",   "4.  Preferences",
    "5.     Editor",  "6.  Editor Menu",  "7.      Tips", "8. About TAVERLIN"};
