// Idle detection shared by both hosts: three polls in a row that see no new
// input and no drawing mean the program is sitting in a waiting loop. Three,
// because a waiting pass typically reads the keys and the buttons once each,
// and a dialog empties the key buffer and waits for the release before it
// waits properly; none of those short checks should cost a host wait.
#include "platform/poll.h"

#include <algorithm>
#include <cstdint>

#include "platform/host.h"
#include "platform/screen.h"

namespace {
constexpr int QuietPollsBeforeIdle = 3;
int quietPolls = 0;
std::uint32_t changeCountAtLastPoll = 0;
bool activitySinceLastPoll = false;
}  // namespace

void noteInputActivity() { activitySinceLastPoll = true; }

bool programIsIdle() { return quietPolls >= QuietPollsBeforeIdle; }

void pollHost() {
  bool quiet = !activitySinceLastPoll && screen.changeCount == changeCountAtLastPoll;
  quietPolls = quiet ? std::min(quietPolls + 1, QuietPollsBeforeIdle) : 0;
  activitySinceLastPoll = false;
  changeCountAtLastPoll = screen.changeCount;
  host::pump(programIsIdle());
}

void resetPolling() {
  quietPolls = 0;
  changeCountAtLastPoll = screen.changeCount;
  activitySinceLastPoll = false;
}
