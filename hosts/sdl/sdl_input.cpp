// Turns SDL's keyboard, text, mouse and window events into the platform
// model's keys and pointer steps.
#include "hosts/sdl/sdl_input.h"

#include <string>

#include "hosts/sdl/key_mapping.h"
#include "hosts/sdl/sdl_gamepad.h"
#include "hosts/sdl/sdl_video.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/pointer_steps.h"

namespace sdl {

namespace {

struct Input {
  PointerSteps pointerSteps;
  // The last key-down, so its text input can be told apart (see key_mapping.h).
  HostKeyEvent lastKeyDown;
  bool closeRequested = false;
};

Input input;

void queueMotion(int windowX, int windowY) {
  ScreenPoint at = windowPointToScreen(windowX, windowY);
  // A motion carries the buttons as the queued steps leave them, so a press still waiting for
  // delivery counts as held during the drag that follows.
  input.pointerSteps.add(at.x, at.y, input.pointerSteps.buttonsAfterQueue());
}

// One bit for each button; 0 for other buttons makes queueButton see no change and drop the event.
int buttonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void queueButton(const SDL_MouseButtonEvent& event) {
  int bit = buttonBit(event.button);
  int before = input.pointerSteps.buttonsAfterQueue();
  // With left held (1), pressing right gives 1 | 2 = 3; releasing left then gives 3 & ~1 = 2.
  int after = event.state == SDL_PRESSED ? before | bit : before & ~bit;
  if (after == before) return;
  ScreenPoint at = windowPointToScreen(event.x, event.y);
  input.pointerSteps.add(at.x, at.y, after);
}

void takeKeyDown(const SDL_KeyboardEvent& event) {
  HostKeyEvent key;
  key.key = event.keysym.sym;
  key.scancode = event.keysym.scancode;
  key.mod = event.keysym.mod;
  // Kept before the toggle returns, so text that follows Alt+Enter is still seen to carry Alt and
  // is dropped.
  input.lastKeyDown = key;
  if (keymap::isFullScreenToggle(key)) {
    toggleFullScreen();
    return;
  }
  std::string text = keymap::keyBufferText(key);
  // Pushed whole, since a key without a character is two chars long: 0 and its scan code.
  if (!text.empty()) platform::pushKey(text);
}

void takeText(const SDL_TextInputEvent& event) {
  HostKeyEvent typed = input.lastKeyDown;
  typed.isText = true;
  typed.text = event.text;
  // Here each char is a key of its own: text "ab" pushes two keys.
  for (char c : keymap::keyBufferText(typed)) platform::pushKey(std::string(1, c));
}

}  // namespace

void takeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: takeKeyDown(event.key); break;
    // Text arriving with no key down, as from an input method, must not be dropped for an earlier
    // key's Ctrl or Alt.
    case SDL_KEYUP: input.lastKeyDown = HostKeyEvent{}; break;
    case SDL_TEXTINPUT: takeText(event.text); break;
    case SDL_MOUSEMOTION: queueMotion(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: queueButton(event.button); break;
    case SDL_WINDOWEVENT: takeWindowEvent(event.window); break;
    case SDL_QUIT: input.closeRequested = true; break;
    default: takeGamepadEvent(event); break;
  }
}

void takeQueuedEvents() {
  SDL_Event event;
  // Peeping does not pump, so the caller must have pumped or waited first.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    takeEvent(event);
}

void deliverPointerSteps() { input.pointerSteps.deliver(pointerModel.pointer); }

bool pointerStepsWaiting() { return input.pointerSteps.waiting(); }

// Reading clears the request, so several closes between two calls count as one.
bool takeCloseRequest() {
  bool requested = input.closeRequested;
  input.closeRequested = false;
  return requested;
}

void resetInput() { input = Input{}; }

}  // namespace sdl
