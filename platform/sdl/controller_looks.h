// When the host has SDL look for controllers plugged in, while none is:
// at once after the device watch saw /dev/input change, and with every
// update for a few seconds after that, since udev announces a new device to
// SDL only after its node appears and has its permissions; otherwise at
// most every three seconds, SDL's own interval when it cannot watch the
// folder, and only when the host is awake anyway. Looking at every wake of
// the play clock cost about 20 us of CPU a second for nothing. Pure and
// header-only, for the tests.
#pragma once

// Seconds on one steady clock; a time never seen is far in the past.
struct ControllerLooks {
  double lastLook = -1e300;
  double lastChange = -1e300;  // the device watch saw a change
};

constexpr double ControllerLookInterval = 3.0;
constexpr double DeviceSettleSeconds = 3.0;

inline bool controllerLookDue(const ControllerLooks& looks, double now) {
  return now - looks.lastChange < DeviceSettleSeconds ||
         now - looks.lastLook >= ControllerLookInterval;
}
