// The page's keys and pointer into the key buffer and the pointer state.
#include "platform/web/web_input.h"

#include <emscripten/emscripten.h>

#include <deque>
#include <string>

#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/web/canvas_point.h"
#include "platform/web/web_key_mapping.h"

namespace {

// Every read pumps first, so a transition delivered by readKey's pump would
// be gone by the time mouseStatus reads the buttons if the next one followed
// at once: a transition stays for the next three pumps.
constexpr int PumpsHoldingATransition = 3;

struct PointerStep {
  int x, y;
  int buttons;
  bool transition;  // the buttons differ from the step before
};

struct Input {
  std::deque<PointerStep> steps;
  int deliveredButtons = 0;
  int holdPumps = 0;
};

Input input;

constexpr int GameButtons = 1 | 2 | 4;

int buttonsAfterQueue() {
  return input.steps.empty() ? input.deliveredButtons : input.steps.back().buttons;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int webKeyDown(const char* key, const char* code, int ctrl, int alt,
                                    int meta) {
  WebKeyEvent event{key, code, ctrl != 0, alt != 0, meta != 0};
  if (webkeys::isFullScreenToggle(event)) return 2;
  std::string text = webkeys::keyBufferText(event);
  if (text.empty()) return 0;
  pushKey(text);
  return 1;
}

EMSCRIPTEN_KEEPALIVE void webPointer(double x, double y, double width, double height, int buttons) {
  FramePoint at = canvasToScreen(x, y, width, height);
  buttons &= GameButtons;
  if (buttons == buttonsAfterQueue()) {
    // Moves between transitions count only where they end.
    if (!input.steps.empty() && !input.steps.back().transition) {
      input.steps.back().x = at.x;
      input.steps.back().y = at.y;
      return;
    }
    input.steps.push_back({at.x, at.y, buttons, false});
    return;
  }
  input.steps.push_back({at.x, at.y, buttons, true});
}

}  // extern "C"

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
      input.holdPumps = PumpsHoldingATransition;
      return;
    }
  }
}

bool pointerStepsWaiting() { return !input.steps.empty(); }
