// When the host has SDL look for controllers plugged in, while none is:
// once at the start, at once after the device watch saw /dev/input change,
// and with every update for a few seconds after that, since udev announces
// a new device to SDL only after its node appears and has its permissions.
// Without the watch (no /dev/input to watch), at most every three seconds,
// SDL's own interval when it cannot watch the folder, and only when the
// host is awake anyway. A look costs about 40 us of CPU; looking at every
// wake of the play clock, or every third, bought nothing while the watch
// is there. Pure and header-only, for the tests.
#pragma once

// Seconds on one steady clock; a time never seen is far in the past.
constexpr double NeverSeen = -1e300;

struct ControllerLooks {
  double lastLook = NeverSeen;
  double lastChange = NeverSeen;  // the device watch saw a change
};

constexpr double ControllerLookInterval = 3.0;
constexpr double DeviceSettleSeconds = 3.0;

// `watching`: the device watch is open, so every change is seen.
inline bool controllerLookDue(const ControllerLooks& looks, double now, bool watching) {
  if (now - looks.lastChange < DeviceSettleSeconds) return true;
  if (watching) return looks.lastLook == NeverSeen;  // the first look
  return now - looks.lastLook >= ControllerLookInterval;
}
