// The waits every dialog loop is made of. Each pass reads the keyboard or
// the pointer, and those reads let the host take in events (and block while
// nothing happens), so none of these loops spins.
#include "ui/dialog_waits.h"

#include "platform/keyboard.h"
#include "platform/pointer.h"

namespace ui {

void waitNoInput() {
  for (;;) {
    if (!platform::readKey().empty()) continue;
    if (platform::mouseStatus(0) == 0) return;
  }
}

std::string waitKeyOrButton() {
  for (;;) {
    platform::showPointer();
    std::string key = platform::readKey();
    if (!key.empty()) return key;
    if (platform::mouseStatus(0) != 0) return {};
  }
}

void waitButtonRelease() {
  while (platform::mouseStatus(0) != 0) {}
}

}  // namespace ui
