// Idle detection shared by both hosts: three polls in a row that see no new
// input and no drawing mean the program is sitting in a waiting loop. Three,
// because a waiting pass typically reads the keys and the buttons once each,
// and a dialog empties the key buffer and waits for the release before it
// waits properly; none of those short checks should cost a host wait.
#include "platform/poll.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/screen.h"

namespace platform {

namespace {
constexpr int QuietPollsBeforeIdle = 3;
}  // namespace

}  // namespace platform

PollState pollState;

namespace platform {

void noteInputActivity() { pollState.activitySinceLastPoll = true; }

bool programIsIdle() { return pollState.quietPolls >= QuietPollsBeforeIdle; }

bool programIsWaiting() {
  const PollState& p = pollState;
  return programIsIdle() && !p.activitySinceLastPoll &&
         screen.changeCount == p.changeCountAtLastPoll;
}

void pollHost() {
  PollState& p = pollState;
  bool quiet = !p.activitySinceLastPoll && screen.changeCount == p.changeCountAtLastPoll;
  p.quietPolls = quiet ? std::min(p.quietPolls + 1, QuietPollsBeforeIdle) : 0;
  p.activitySinceLastPoll = false;
  p.changeCountAtLastPoll = screen.changeCount;
  host::pump(programIsIdle());
}

void resetPolling() { pollState = PollState{.changeCountAtLastPoll = screen.changeCount}; }

}  // namespace platform
