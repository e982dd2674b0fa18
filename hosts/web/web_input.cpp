// The page's keys and pointer into the key buffer and the pointer state.
#include "hosts/web/web_input.h"

#include <emscripten/emscripten.h>

#include <string>

#include "hosts/web/canvas_point.h"
#include "hosts/web/web_key_mapping.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/pointer_steps.h"

namespace web {

namespace {

// Filled by webPointer as the page reports events and emptied into the pointer model by
// deliverPointerSteps, so the model changes only when the program polls.
PointerSteps pointerSteps;

constexpr int GameButtons = 1 | 2 | 4;

}  // namespace

}  // namespace web

extern "C" {

// Returns 2 for the full-screen toggle, which never reaches the key buffer, 1 when the key's text
// was pushed, and 0 when the key has no text for the game.
EMSCRIPTEN_KEEPALIVE int webKeyDown(const char* key, const char* code, int ctrl, int alt,
                                    int meta) {
  WebKeyEvent event{key, code, ctrl != 0, alt != 0, meta != 0};
  if (webkeys::isFullScreenToggle(event)) return 2;
  std::string text = webkeys::keyBufferText(event);
  if (text.empty()) return 0;
  platform::pushKey(text);
  return 1;
}

EMSCRIPTEN_KEEPALIVE void webPointer(double x, double y, double width, double height, int buttons) {
  FramePoint at = web::canvasToScreen(x, y, width, height);
  // The mask drops button bits above the lowest three: 9 (8 + 1) is queued as 1.
  web::pointerSteps.add(at.x, at.y, buttons & web::GameButtons);
}

}  // extern "C"

namespace web {

void deliverPointerSteps() { pointerSteps.deliver(pointerModel.pointer); }

bool pointerStepsWaiting() { return pointerSteps.waiting(); }

}  // namespace web
