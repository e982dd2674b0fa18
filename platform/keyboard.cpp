// The type-ahead buffer between the host's key events and readKey. Keys
// wait here, in order, until the program asks for them.
#include "platform/keyboard.h"

#include "platform/poll.h"

KeyboardModel keyboardModel;

namespace platform {

std::string readKey() {
  // Every read lets the host take in events and present the frame.
  pollHost();
  if (keyboardModel.keyBuffer.empty()) return {};
  std::string key = std::move(keyboardModel.keyBuffer.front());
  keyboardModel.keyBuffer.pop_front();
  // A program taking keys out of the buffer is busy with them, even while
  // it only drops them, so this does not count as waiting.
  noteInputActivity();
  return key;
}

void pushKey(const std::string& key) {
  if (key.empty() || key.size() > 2) return;  // not a key
  keyboardModel.keyBuffer.push_back(key);
  noteInputActivity();
}

bool keyWaiting() { return !keyboardModel.keyBuffer.empty(); }

void clearKeyBuffer() { keyboardModel = KeyboardModel{}; }

}  // namespace platform
