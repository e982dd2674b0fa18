// Paths and text on POSIX systems: the same bytes.
#include "platform/path_text.h"

namespace platform {

std::filesystem::path pathFromText(const std::string& text) { return text; }

std::string textOfPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace platform
