// The typed-ahead keys and the close after them.
#include "hosts/sdl/sdl_type_ahead.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/key_names.h"
#include "platform/keyboard.h"

namespace sdl {

namespace {

struct TypeAhead {
  // Tells a session whose keys are all typed but whose close is still to come from one that is
  // over or was never asked for; an empty queue alone cannot.
  bool active = false;
  std::deque<std::string> keys;
};

TypeAhead typeAhead;

}  // namespace

bool loadTypeAhead() {
  typeAhead = TypeAhead{};
  const char* names = std::getenv("QUARNEX_KEYS");
  if (names == nullptr) return true;
  std::string error;
  std::vector<std::string> keys = platform::keysNamed(names, error);
  if (!error.empty()) {
    std::fprintf(stderr, "quarnex: QUARNEX_KEYS: %s\n", error.c_str());
    return false;
  }
  typeAhead.active = true;
  typeAhead.keys.assign(keys.begin(), keys.end());
  return true;
}

void typeAheadWhileWaiting() {
  // The close passes this test too, so it waits until the last key has left the buffer.
  if (!typeAhead.active || platform::keyWaiting()) return;
  if (typeAhead.keys.empty()) {
    // One close per load: later calls return at the first test.
    typeAhead.active = false;
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    return;
  }
  platform::pushKey(typeAhead.keys.front());
  typeAhead.keys.pop_front();
}

}  // namespace sdl
