// The full-screen reader of QUARNEX.HLX: an index of eight topics, each
// topic a page with a navigation bar. The caller redraws its whole screen
// afterwards (screenValid is cleared), and a running game clock has not
// advanced while help was shown.
#pragma once

namespace help {

void showHelp();

}  // namespace help

// Shown in the message box when the help file cannot be read.
constexpr const char* HelpFileError = "QUARNEX.HLX file error.";
