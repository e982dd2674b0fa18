// The play-mode Alt keys.
#pragma once

#include <string>

namespace play {

// True when the key opened a menu (the key is then finished); false when it
// ran a command or is not one of them.
bool menuShortcut(const std::string& key);

}  // namespace play
