// Turns SDL's keyboard, text, mouse and window events into the platform
// model's keys and pointer steps.
#include "platform/sdl/sdl_input.h"

#include <deque>
#include <string>

#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_video.h"

namespace {

// Every read pumps first, so a transition delivered by readKey's pump would
// be gone by the time mouseStatus reads the buttons if the next one followed
// at once. A transition, with its position, therefore stays for the next
// three pumps: a waiting pass reads the keys and the buttons, and a press
// may be followed by reading x and y.
constexpr int PumpsHoldingATransition = 3;

struct PointerStep {
  int x, y;
  int buttons;
  bool transition;  // the buttons differ from the step before
};

struct Input {
  std::deque<PointerStep> steps;
  int deliveredButtons = 0;
  int holdPumps = 0;  // pumps left before the next step may be delivered
  // The last key-down, so its text input can be told apart (see key_mapping.h).
  HostKeyEvent lastKeyDown;
  bool closeRequested = false;
};

Input input;

int buttonsAfterQueue() {
  return input.steps.empty() ? input.deliveredButtons : input.steps.back().buttons;
}

void queueMotion(int windowX, int windowY) {
  ScreenPoint at = windowPointToScreen(windowX, windowY);
  if (!input.steps.empty() && !input.steps.back().transition) {
    input.steps.back().x = at.x;  // moves between transitions count only where they end
    input.steps.back().y = at.y;
    return;
  }
  input.steps.push_back({at.x, at.y, buttonsAfterQueue(), false});
}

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
  int before = buttonsAfterQueue();
  int after = event.state == SDL_PRESSED ? before | bit : before & ~bit;
  if (after == before) return;
  ScreenPoint at = windowPointToScreen(event.x, event.y);
  input.steps.push_back({at.x, at.y, after, true});
}

void takeKeyDown(const SDL_KeyboardEvent& event) {
  HostKeyEvent key;
  key.key = event.keysym.sym;
  key.scancode = event.keysym.scancode;
  key.mod = event.keysym.mod;
  input.lastKeyDown = key;
  if (keymap::isFullScreenToggle(key)) {
    toggleFullScreen();
    return;
  }
  std::string text = keymap::keyBufferText(key);
  if (!text.empty()) pushKey(text);
}

void takeText(const SDL_TextInputEvent& event) {
  HostKeyEvent typed = input.lastKeyDown;
  typed.isText = true;
  typed.text = event.text;
  for (char c : keymap::keyBufferText(typed)) pushKey(std::string(1, c));
}

}  // namespace

void takeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: takeKeyDown(event.key); break;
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
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    takeEvent(event);
}

void deliverPointerSteps() {
  if (input.holdPumps > 0) {
    --input.holdPumps;
    return;
  }
  while (!input.steps.empty()) {
    PointerStep step = input.steps.front();
    input.steps.pop_front();
    pointer.x = step.x;
    pointer.y = step.y;
    pointer.buttons = step.buttons;
    input.deliveredButtons = step.buttons;
    noteInputActivity();
    if (step.transition) {
      input.holdPumps = PumpsHoldingATransition;  // the rest waits for later polls
      return;
    }
  }
}

bool pointerStepsWaiting() { return !input.steps.empty(); }

bool takeCloseRequest() {
  bool requested = input.closeRequested;
  input.closeRequested = false;
  return requested;
}

void resetInput() { input = Input{}; }
