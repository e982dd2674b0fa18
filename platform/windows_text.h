// UTF-8, the game's text, to and from UTF-16, the Windows API's. Only the
// Windows builds of the platform's files use it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A sequence that is not valid UTF-8 (or UTF-16) becomes U+FFFD, never an
// exception: a name on disk cannot stop a listing.
std::wstring wideText(std::string_view text);
std::string utf8Text(std::wstring_view text);

// The message of a GetLastError code, in UTF-8, without its line end.
std::string systemErrorText(unsigned long code);

}  // namespace platform
