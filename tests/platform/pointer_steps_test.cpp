// The pointer step queue both hosts deliver from: one button transition a
// pump, held for the reads that follow it, moves merged between transitions.
#include "platform/pointer_steps.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/poll.h"

namespace {

// What the program sees at each of a run of pumps.
std::vector<PointerState> pumps(PointerSteps& steps, int count) {
  std::vector<PointerState> seen;
  PointerState pointer;
  for (int i = 0; i < count; ++i) {
    steps.deliver(pointer);
    seen.push_back(pointer);
  }
  return seen;
}

PointerState at(int x, int y, int buttons) {
  PointerState p;
  p.x = x;
  p.y = y;
  p.buttons = buttons;
  return p;
}

// A click quicker than a poll: the press is seen by the pump and the three
// reads after it, the release at the pump after those.
TEST(PointerSteps, AClickBetweenTwoPollsIsAPressThenARelease) {
  PointerSteps steps;
  steps.add(10, 20, 0);
  steps.add(11, 21, 1);
  steps.add(12, 22, 0);
  const PointerState press = at(11, 21, 1), release = at(12, 22, 0);
  EXPECT_EQ(pumps(steps, 6),
            (std::vector<PointerState>{press, press, press, press, release, release}));
  EXPECT_FALSE(steps.waiting());
}

TEST(PointerSteps, MovesBetweenTransitionsCountOnlyWhereTheyEnd) {
  PointerSteps steps;
  for (int x = 0; x < 50; ++x) steps.add(x, 2 * x, 0);
  EXPECT_TRUE(steps.waiting());
  EXPECT_EQ(pumps(steps, 1), (std::vector<PointerState>{at(49, 98, 0)}));
  EXPECT_FALSE(steps.waiting());
}

// A move after a press keeps its own place behind the press: the press is
// seen where it happened, the drag after the hold.
TEST(PointerSteps, AMoveAfterATransitionWaitsForIt) {
  PointerSteps steps;
  steps.add(5, 5, 2);
  steps.add(6, 6, 2);
  steps.add(7, 7, 2);
  EXPECT_EQ(steps.buttonsAfterQueue(), 2);
  const std::vector<PointerState> seen = pumps(steps, 5);
  EXPECT_EQ(seen[0], at(5, 5, 2));
  EXPECT_EQ(seen[3], at(5, 5, 2));
  EXPECT_EQ(seen[4], at(7, 7, 2));
}

TEST(PointerSteps, ButtonsAfterTheQueueFollowWhatWasDeliveredOnceItIsEmpty) {
  PointerSteps steps;
  EXPECT_EQ(steps.buttonsAfterQueue(), 0);
  steps.add(1, 1, 1 | 4);
  EXPECT_EQ(steps.buttonsAfterQueue(), 5);
  pumps(steps, 1);
  EXPECT_EQ(steps.buttonsAfterQueue(), 5);
  steps.add(2, 2, 5);  // the same buttons: a move, delivered at the first pump after the hold
  EXPECT_EQ(pumps(steps, 4).back(), at(2, 2, 5));
}

TEST(PointerSteps, ADeliveryIsActivityForThePoll) {
  platform::resetPolling();
  PointerSteps steps;
  PointerState pointer;
  steps.deliver(pointer);
  EXPECT_FALSE(pollState.activitySinceLastPoll);
  steps.add(3, 4, 0);
  steps.deliver(pointer);
  EXPECT_TRUE(pollState.activitySinceLastPoll);
  platform::resetPolling();
}

}  // namespace
