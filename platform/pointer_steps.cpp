// The queue of pointer steps both hosts deliver from, one button transition
// a pump.
#include "platform/pointer_steps.h"

#include "platform/poll.h"

void PointerSteps::add(int x, int y, int buttons) {
  if (buttons != buttonsAfterQueue()) {
    steps.push_back({x, y, buttons, true});
    return;
  }
  if (!steps.empty() && !steps.back().transition) {
    steps.back().x = x;
    steps.back().y = y;
    return;
  }
  steps.push_back({x, y, buttons, false});
}

int PointerSteps::buttonsAfterQueue() const {
  return steps.empty() ? deliveredButtons : steps.back().buttons;
}

void PointerSteps::deliver(PointerState& to) {
  if (holdPumps > 0) {
    --holdPumps;
    return;
  }
  while (!steps.empty()) {
    const Step step = steps.front();
    steps.pop_front();
    to.x = step.x;
    to.y = step.y;
    to.buttons = step.buttons;
    deliveredButtons = step.buttons;
    platform::noteInputActivity();
    if (step.transition) {
      holdPumps = PumpsHoldingATransition;  // the rest waits for later polls
      return;
    }
  }
}
