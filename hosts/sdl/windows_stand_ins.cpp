// The SDL host's Linux services as Windows has them: no ALSA to quiet, no
// X connection to lose, and the window surface, which GDI shows on every
// Windows machine, rather than a renderer whose driver may be missing.
#include "hosts/sdl/alsa_quiet.h"
#include "hosts/sdl/display_loss.h"
#include "hosts/sdl/gpu_probe.h"

namespace sdl {

void silenceAlsaDiagnostics() {}

void watchForLostDisplay(void (*)()) {}

bool graphicsCardPresent() { return false; }

}  // namespace sdl
