// The player's keys and pointer from the page into the platform model. The
// page's event handlers call the exported functions below while the program
// waits; keys go straight to the key buffer, pointer changes wait in a queue
// so that each poll delivers at most one button transition, as in the SDL
// host, and a quick tap between two polls is a press at one poll and a
// release at a later one.
#pragma once

extern "C" {
// A key-down. 0: the game has no use for it (the browser keeps its default
// action); 1: taken; 2: the full-screen toggle.
int webKeyDown(const char* key, const char* code, int ctrl, int alt, int meta);
// The pointer at (x, y) CSS pixels from the canvas's top-left, on a canvas
// shown at width x height, with the buttons held (1 left, 2 right, 4 middle).
void webPointer(double x, double y, double width, double height, int buttons);
}

namespace web {

// Delivers pointer steps up to and including one button transition; after
// a transition the next few pumps deliver nothing, so the program sees it.
void deliverPointerSteps();
bool pointerStepsWaiting();

}  // namespace web
