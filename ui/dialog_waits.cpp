// The waits every dialog loop is made of. Each pass reads the keyboard or
// the pointer, and those reads let the host take in events (and block while
// nothing happens), so none of these loops spins.
#include "ui/dialog_waits.h"

#include "platform/keyboard.h"
#include "platform/pointer.h"

void waitNoInput() {
  for (;;) {
    if (!readKey().empty()) continue;
    if (mouseStatus(0) == 0) return;
  }
}

std::string waitKeyOrButton() {
  for (;;) {
    showPointer();
    std::string key = readKey();
    if (!key.empty()) return key;
    if (mouseStatus(0) != 0) return {};
  }
}

void waitButtonRelease() {
  while (mouseStatus(0) != 0) {}
}
