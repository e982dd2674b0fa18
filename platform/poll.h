// Polling: every readKey and mouseStatus lets the host take in events and
// present the frame. When the program keeps polling and nothing changes,
// it is waiting for the player, and the host may block instead of spinning.
#pragma once

#include <cstdint>

struct PollState {
  int quietPolls = 0;
  std::uint32_t changeCountAtLastPoll = 0;  // screen.changeCount
  bool activitySinceLastPoll = false;
  bool operator==(const PollState&) const = default;
};

extern PollState pollState;

void pollHost();

// True when the last few polls found no key, no pointer change and no
// drawing: the program is waiting for input.
bool programIsIdle();

// Marks that something arrived from the player (hosts call it).
void noteInputActivity();

// Start-up values, the screen's present frame taken as seen.
void resetPolling();
