// Whether the machine has a graphics card the window could draw through.
// Asking SDL for an accelerated renderer to find out loads OpenGL, and on
// a machine without a card Mesa's CPU rasteriser with it: a hundred
// milliseconds, tens of megabytes and a thread a core, all for a renderer
// the game then refuses. A card shows as a device node first.
#pragma once

namespace sdl {

// True when a GPU device node the game may open exists (a DRI render or
// card node, or NVIDIA's control node). False means the window surface,
// without trying OpenGL.
bool graphicsCardPresent();

}  // namespace sdl
