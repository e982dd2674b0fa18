// Paths as the game holds them, UTF-8 text, and as std::filesystem holds
// them, which on Windows is UTF-16: a player's folder under "Zoë" keeps its
// "ë" both ways. On POSIX systems the bytes pass unchanged.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path pathFromText(const std::string& text);
std::string textOfPath(const std::filesystem::path& path);

}  // namespace platform
