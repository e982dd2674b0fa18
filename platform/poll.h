// Polling: every readKey and mouseStatus lets the host take in events and
// present the frame. When the program keeps polling and nothing changes,
// it is waiting for the player, and the host may block instead of spinning.
#pragma once

#include <cstdint>

struct PollState {
  int quietPolls = 0;
  std::uint32_t changeCountAtLastPoll = 0;  // screen.changeCount
  bool activitySinceLastPoll = false;
  // The program's wake deadline (wake_deadline.h), in host seconds since
  // midnight, 0 <= s < 86400.
  bool wakeDeadlineSet = false;
  double wakeDeadlineSeconds = 0;
  bool operator==(const PollState&) const = default;
};

extern PollState pollState;

namespace platform {

void pollHost();

// True when the last few polls found no key, no pointer change and no
// drawing: the program is waiting for input.
bool programIsIdle();

// True when, besides being idle, the program has had nothing new since its
// last poll: no input, no deadline come, no drawing. What it does now it
// does while waiting (a host uses this to catch a loop reading the clock
// without declaring a deadline, see wake_deadline.h).
bool programIsWaiting();

// Marks that something arrived from the player or a deadline came (hosts
// call it).
void noteInputActivity();

// Start-up values, the screen's present frame taken as seen and no wake
// deadline.
void resetPolling();

}  // namespace platform
