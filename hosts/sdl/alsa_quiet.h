// ALSA prints its own diagnostics on the terminal: without a sound device,
// eight lines at every start. The game goes silent without a device and
// says nothing about it, so those lines are turned off.
#pragma once

namespace sdl {

// Call after SDL's audio start-up and before a device is opened. Does
// nothing unless SDL chose ALSA; loads nothing SDL has not loaded.
void silenceAlsaDiagnostics();

}  // namespace sdl
