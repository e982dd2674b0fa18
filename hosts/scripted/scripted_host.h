// The scripted host: host.h against a virtual clock and a replay script, for
// the tests and quarnex-replay. Nothing here waits on the wall clock; time
// moves only by the host's waits, its sleeps and the script's `wait`.
//
// Delivery: an event command (type, key, click, press, release, move,
// close, signal) is delivered at a poll where the program is idle (waiting
// for input), or at the first poll after a host::sleep, so a paced
// sequence can be stopped by a press. A click is three steps (move, press, release), one a poll.
// `shot`, `dump`, `wait` and `hide` act only at idle polls, when the
// program has reacted to everything before them. `hide` calls the keep
// handler there and takes no poll of its own, so to the program it is
// nothing; the handler must not poll (that ends the run with
// ScriptedStuckExitCode). `wait` lets the clock run one step of
// 0.05 s at each idle poll, so the program runs between steps as it would
// between a real host's wakeups; the program's wake deadline
// (wake_deadline.h) is taken at the first step at or past it. A waiting
// program that reads the clock and has no deadline declared ends the run
// with ScriptedStuckExitCode: the real host would never wake it for what
// the clock changes. When the script has run out and the program is idle,
// pump throws ProgramEnd{0}.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "hosts/scripted/script.h"

struct ScriptedOptions {
  double startSecondsOfDay = 12 * 3600.0;  // 12:00:00
  bool pointerDevicePresent = true;
  bool displayAvailable = true;
  bool filesKept = true;  // host::filesChanged's answer: false plays a refusing browser store
  std::string outputDirectory = ".";  // where shot and dump write
  // Safety nets, so no run can hang: past these the run ends with
  // ScriptedStuckExitCode and a message on stderr.
  double maxVirtualSeconds = 6 * 3600.0;
  long long maxPollsWithoutProgress = 50'000'000;
  // When set, each `shot` is handed to this at its idle poll instead of
  // being written (quarnex-replay's golden checks hash the frame there). It
  // may end the run by throwing ProgramEnd.
  std::function<void(const ScriptCommand&)> onShot;
  // When set, called at each host::sleep before the clock moves, with the
  // frame as a real host would show it then (tests watch paced sequences).
  std::function<void()> onSleep;
  // Not 0: the first idle poll raises this error number, for tests of the
  // handlers that catch what a service raises.
  int errorAtFirstIdlePoll = 0;
};

constexpr int ScriptedStuckExitCode = 2;      // a safety net was hit
constexpr int ScriptedFileErrorExitCode = 3;  // shot or dump could not be written

constexpr double ScriptedWaitStepSeconds = 0.05;

namespace scripted {

// Puts the host back to its start-up state with these options and no script.
void scriptedReset(const ScriptedOptions& options = {});

// Appends a script's commands; `time` and `nomouse` override the options.
// Throws ScriptError (script.h) naming the first bad line.
void scriptedLoad(std::string_view scriptText);

// Seconds the virtual clock has advanced since the reset.
double scriptedElapsedSeconds();

// The last failure the program showed through host::showFailure; empty
// when none.
const std::string& scriptedFailureShown();

// Wake deadlines that came and were taken since the reset: the times a
// real host would have woken the waiting program without an event.
int scriptedDeadlineWakes();

// Commands not yet (completely) delivered.
std::size_t scriptedCommandsLeft();

}  // namespace scripted
