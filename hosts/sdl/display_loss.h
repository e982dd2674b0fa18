// A display lost under the game: the X server gone, or the window destroyed
// by another client. Xlib's default answer to either is a line on the
// terminal and exit status 1, which would throw a changed game away; here
// the host's own handler runs instead, to rescue the work and end.
#pragma once

namespace sdl {

// After the video subsystem is up: on X, the handler is called for any X
// error and for a broken connection, and must not return. Elsewhere, and
// when SDL has not loaded Xlib, nothing happens.
void watchForLostDisplay(void (*onLoss)());

}  // namespace sdl
