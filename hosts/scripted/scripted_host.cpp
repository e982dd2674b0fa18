// The scripted host's side of host.h: plays the loaded script into the key
// buffer and the pointer state by the delivery rule in scripted_host.h and
// keeps the virtual clock.
#include "hosts/scripted/scripted_host.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "hosts/scripted/frame_files.h"
#include "hosts/scripted/script.h"
#include "platform/clock_random.h"
#include "platform/control_flow.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/poll.h"
#include "platform/sound_queue.h"
#include "platform/wake_deadline.h"

namespace {

struct ScriptedHost {
  ScriptedOptions options;
  std::vector<ScriptCommand> commands;
  std::size_t next = 0;
  int clickStep = 0;        // of the click being delivered: 0 move, 1 press, 2 release
  double waitLeft = -1;     // of the wait being played; negative: not started
  double elapsed = 0;       // virtual seconds since the reset
  bool afterSleep = false;  // the next poll may take an event
  long long callsWithoutProgress = 0;
  bool clockReadWhileWaiting = false;  // since the last poll
  int deadlineWakes = 0;
  bool quit = false;
  void (*closeHandler)() = nullptr;
  std::string failureShown;
  void (*endHandler)(int) = nullptr;
  void (*keepHandler)() = nullptr;
  bool keeping = false;  // inside the keep handler
};

ScriptedHost state;

int currentLine() {
  return state.next < state.commands.size() ? state.commands[state.next].line : 0;
}

[[noreturn]] void endStuck(const std::string& reason) {
  std::cerr << "quarnex: run stopped: " << reason;
  if (int line = currentLine()) std::cerr << " (script line " << line << ")";
  std::cerr << "\n";
  throw ProgramEnd{ScriptedStuckExitCode};
}

void countCall() {
  if (state.keeping) endStuck("the program polled while keeping its work");
  if (++state.callsWithoutProgress > state.options.maxPollsWithoutProgress)
    endStuck("the program polled " + std::to_string(state.options.maxPollsWithoutProgress) +
             " times without the script moving on");
}

void advanceClock(double seconds) {
  state.elapsed += seconds;
  platform::skipSound(seconds);
  if (state.elapsed > state.options.maxVirtualSeconds)
    endStuck("more than " + std::to_string(state.options.maxVirtualSeconds) +
             " seconds passed on the virtual clock");
}

double virtualNow() {
  return std::fmod(state.options.startSecondsOfDay + state.elapsed, SecondsPerDay);
}

// A loop that reads the clock while it waits shows something that changes
// with time; without a deadline the real host would never wake it for the
// change. Caught here, so no loop can come to rely on periodic wakeups.
void checkClockReadHasDeadline() {
  bool unannounced = state.clockReadWhileWaiting && !platform::wakeDeadlineSet();
  state.clockReadWhileWaiting = false;
  if (unannounced)
    endStuck("the program read the clock while waiting and declared no wake deadline");
}

void finishCommand() {
  ++state.next;
  state.clickStep = 0;
  state.waitLeft = -1;
}

void movePointer(const ScriptCommand& c) {
  pointerModel.pointer.x = c.x;
  pointerModel.pointer.y = c.y;
}

void writeFile(const ScriptCommand& c) {
  std::filesystem::path path = std::filesystem::path(state.options.outputDirectory) / c.text;
  bool written = c.action == ScriptAction::Shot ? scripted::writeFramePng(path.string())
                                                : scripted::writeFrameDump(path.string());
  if (!written) {
    std::cerr << "quarnex: script line " << c.line << ": cannot write " << path.string() << "\n";
    throw ProgramEnd{ScriptedFileErrorExitCode};
  }
}

void requestClose() {
  state.quit = true;
  if (!state.closeHandler) throw ProgramEnd{0};
  state.closeHandler();
}

[[noreturn]] void requestEnd(int signal) {
  if (state.endHandler) state.endHandler(signal);
  throw ProgramEnd{128 + signal};
}

void warnOfStop() {
  if (!state.keepHandler) return;
  state.keeping = true;
  state.keepHandler();
  state.keeping = false;
}

// Delivers one step of an event command.
void deliverEvent(const ScriptCommand& c) {
  platform::noteInputActivity();
  switch (c.action) {
    case ScriptAction::Type:
      for (char ch : c.text) platform::pushKey(std::string(1, ch));
      break;
    case ScriptAction::Key: platform::pushKey(c.text); break;
    case ScriptAction::Click:
      if (state.clickStep == 0) movePointer(c);
      if (state.clickStep == 1) pointerModel.pointer.buttons |= 1;
      if (state.clickStep == 2) pointerModel.pointer.buttons &= ~1;
      if (++state.clickStep < 3) return;
      break;
    case ScriptAction::Press:
      movePointer(c);
      pointerModel.pointer.buttons |= 1;
      break;
    case ScriptAction::Release:
      movePointer(c);
      pointerModel.pointer.buttons &= ~1;
      break;
    case ScriptAction::Move: movePointer(c); break;
    case ScriptAction::Close:
      finishCommand();  // first: the handler may poll again
      requestClose();
      return;
    case ScriptAction::Signal: finishCommand(); requestEnd(c.x);
    default: break;
  }
  finishCommand();
}

// One step of `wait`; true when the wait is over.
bool waitStep(const ScriptCommand& c) {
  if (state.waitLeft < 0) state.waitLeft = c.seconds;
  double step = std::min(state.waitLeft, ScriptedWaitStepSeconds);
  state.waitLeft -= step;
  if (step > 0) advanceClock(step);
  return state.waitLeft <= 1e-9;  // steps of 0.05 need not add up exactly
}

// Plays the script at a poll that may take something; true when it did.
bool playScript(bool idle) {
  while (state.next < state.commands.size()) {
    const ScriptCommand& c = state.commands[state.next];
    bool needsIdle = c.action == ScriptAction::Shot || c.action == ScriptAction::Dump ||
                     c.action == ScriptAction::Wait || c.action == ScriptAction::Hide;
    if (needsIdle && !idle) return false;
    if (c.action == ScriptAction::Wait) {
      bool over = waitStep(c);
      if (over) finishCommand();
      if (over && c.seconds == 0) continue;  // "wait 0" takes no time
      return true;
    }
    if (c.action == ScriptAction::Shot && state.options.onShot) {
      ScriptCommand shot = c;  // the hook may end the run; the command is done first
      finishCommand();
      state.options.onShot(shot);
      continue;
    }
    if (c.action == ScriptAction::Hide) {
      finishCommand();
      warnOfStop();
      continue;
    }
    if (c.action == ScriptAction::Shot || c.action == ScriptAction::Dump) {
      writeFile(c);
      finishCommand();
      continue;
    }
    deliverEvent(c);
    return true;
  }
  return false;
}

}  // namespace

namespace scripted {

void scriptedReset(const ScriptedOptions& options) {
  state = ScriptedHost{};
  state.options = options;
}

void scriptedLoad(std::string_view scriptText) {
  ParsedScript script = parseScript(scriptText);
  if (script.startSecondsOfDay) state.options.startSecondsOfDay = *script.startSecondsOfDay;
  if (script.noMouse) state.options.pointerDevicePresent = false;
  state.commands.insert(state.commands.end(), script.commands.begin(), script.commands.end());
}

double scriptedElapsedSeconds() { return state.elapsed; }

const std::string& scriptedFailureShown() { return state.failureShown; }

int scriptedDeadlineWakes() { return state.deadlineWakes; }

std::size_t scriptedCommandsLeft() { return state.commands.size() - state.next; }

}  // namespace scripted

namespace host {

bool openDisplay() { return state.options.displayAvailable; }

void closeDisplay() {}

void pump(bool idle) {
  countCall();
  checkClockReadHasDeadline();
  bool mayDeliver = idle || state.afterSleep;
  state.afterSleep = false;
  if (mayDeliver) {
    if (idle && state.options.errorAtFirstIdlePoll != 0)
      platform::raiseError(std::exchange(state.options.errorAtFirstIdlePoll, 0));
    std::size_t before = state.next;
    bool played = playScript(idle);
    if (played || state.next != before) state.callsWithoutProgress = 0;
    if (idle && !played) throw ProgramEnd{0};  // the script has run out: the run ends
  }
  // Each idle poll of a wait is one small step and the program runs between
  // steps, so a deadline that has come is only taken and counted.
  if (platform::takeDueWakeDeadline(virtualNow())) ++state.deadlineWakes;
}

double secondsSinceMidnight() {
  if (platform::programIsWaiting()) state.clockReadWhileWaiting = true;
  return virtualNow();
}

void sleep(double seconds) {
  countCall();
  if (state.options.onSleep) state.options.onSleep();
  if (seconds > 0) advanceClock(seconds);
  state.afterSleep = true;
}

bool pointerDevicePresent() { return state.options.pointerDevicePresent; }

bool quitRequested() { return state.quit; }

void setCloseHandler(void (*handler)()) { state.closeHandler = handler; }

void showFailure(const char* message) { state.failureShown = message; }

bool filesChanged() { return state.options.filesKept; }

void setEndHandler(void (*handler)(int)) { state.endHandler = handler; }

void setKeepHandler(void (*handler)()) { state.keepHandler = handler; }

}  // namespace host
