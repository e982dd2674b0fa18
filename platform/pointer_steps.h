// The pointer's changes between two polls, queued so that each pump gives
// the program at most one button transition: a quick click between two
// polls is a press at one poll and a release at a later one. Every host
// feeds its pointer events in and delivers at each pump.
#pragma once

#include <deque>

#include "platform/pointer.h"

// Every read pumps first, so a transition delivered by readKey's pump would
// be gone by the time mouseStatus reads the buttons if the next one followed
// at once. A transition, with its position, therefore stays for the next
// three pumps: a waiting pass reads the keys and the buttons, and a press
// may be followed by reading x and y.
constexpr int PumpsHoldingATransition = 3;

class PointerSteps {
 public:
  // The pointer at (x, y) with `buttons` held: a transition when the
  // buttons differ from buttonsAfterQueue, otherwise a move. Moves between
  // two transitions count only where they end.
  void add(int x, int y, int buttons);

  // The buttons the program sees once everything queued is delivered.
  int buttonsAfterQueue() const;

  // Into `to`, with the poll told of the activity: the queued steps up to
  // and including one button transition. After a transition the next
  // PumpsHoldingATransition calls deliver nothing.
  void deliver(PointerState& to);

  bool waiting() const { return !steps.empty(); }

 private:
  struct Step {
    int x, y;
    int buttons;
    bool transition;  // the buttons differ from the step before
  };
  std::deque<Step> steps;
  int deliveredButtons = 0;
  int holdPumps = 0;  // pumps left before the next step may be delivered
};
