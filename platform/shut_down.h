// The end of the program, reachable from any state and any nested loop.
#pragma once

namespace platform {

// Clears the screen, gives the display its standard colours and text mode
// back, and throws ProgramEnd{0}.
[[noreturn]] void shutDown();

}  // namespace platform
