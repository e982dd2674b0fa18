// SDL events into the key buffer and the pointer state. Keys go straight to
// the buffer; pointer changes wait in a queue so that each poll delivers at
// most one button transition, and a quick click between two polls is seen
// as a press at one poll and a release at a later one.
#pragma once

#include <SDL2/SDL.h>

namespace sdl {

void takeEvent(const SDL_Event& event);
// Every event already in SDL's queue, without asking the display server
// for more (one look at it per wakeup is enough).
void takeQueuedEvents();

// Delivers pointer steps up to and including one button transition; after
// a transition the next few pumps deliver nothing, so the program sees it.
void deliverPointerSteps();
bool pointerStepsWaiting();

// A close request not yet acted on; clears it.
bool takeCloseRequest();

void resetInput();

}  // namespace sdl
