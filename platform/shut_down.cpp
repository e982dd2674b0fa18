// The end of the program: the display is handed back as the program found
// it before the ProgramEnd unwinds every loop.
#include "platform/shut_down.h"

#include "platform/control_flow.h"
#include "platform/screen.h"

namespace platform {

void shutDown() {
  clearScreen();
  setPalette();
  setScreenMode(ScreenMode::Text);
  throw ProgramEnd{0};
}

}  // namespace platform
