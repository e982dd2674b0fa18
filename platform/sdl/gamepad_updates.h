// When SDL looks at the game controllers. Left to itself, SDL wakes every
// three seconds while its controller subsystem runs, to find controllers
// plugged in later, and polls every millisecond while one is plugged in.
// Here it looks only as part of the host's own look at events, when a look
// is due (controller_looks.h), and a controller plugged in or out wakes the
// host through a watch on /dev/input instead; only while a controller is
// plugged in does SDL poll, since its buttons reach nothing the host waits
// on.
#pragma once

// After the controller subsystem is up: SDL's own updates off while no
// controller is plugged in.
void takeOverGamepadUpdates();

// With every look at the events: SDL looks at the controllers (their
// events join SDL's queue) when a look is due (controller_looks.h), and
// polls on its own while one is plugged in.
void updateGamepads();
// The device watch saw /dev/input change.
void noteDeviceChange();
// SDL polls the controllers with each pump of its events: one is plugged in.
bool sdlPollsGamepads();

// A descriptor that becomes readable when a device appears in or leaves
// /dev/input (or, while there is none, when something appears in /dev), or
// -1 when it cannot be watched; drainDeviceWatch empties it.
int openDeviceWatch();
void drainDeviceWatch(int descriptor);
