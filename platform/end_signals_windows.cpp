// The console's end requests on Windows, taken as the end signals are on a
// POSIX system. The console handler runs on a thread the system starts for
// it; for a closed console, a logoff or a shutdown the system ends the
// process as soon as the handler returns, so it waits there (within the
// few seconds the system grants) while the program writes its rescue file
// and ends by itself.
#include <windows.h>

#include <atomic>
#include <csignal>

#include "platform/end_signals.h"

namespace platform {

namespace {

std::atomic<int> caught{0};
std::atomic<void (*)()> wake{nullptr};
bool installed = false;

// The system ends the process this long after a close, logoff or shutdown
// event; the program's own end comes first.
constexpr DWORD LongestHold = 4500;

int signalOf(DWORD event) {
  return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
}

BOOL WINAPI noteEndRequest(DWORD event) {
  int none = 0;
  caught.compare_exchange_strong(none, signalOf(event));
  if (void (*waker)() = wake.load()) waker();
  if (signalOf(event) == SIGTERM) Sleep(LongestHold);
  return TRUE;
}

}  // namespace

bool catchEndSignals() {
  installed = SetConsoleCtrlHandler(noteEndRequest, TRUE) != 0;
  return installed;
}

bool catchEndSignalsAndWake(void (*waker)()) {
  wake.store(waker);
  return catchEndSignals();
}

int caughtEndSignal() { return caught.load(); }

int endSignalWakeDescriptor() { return -1; }

void setEndSignalWaker(void (*waker)()) { wake.store(waker); }

std::string endSignalName(int signal) {
  return signal == SIGINT    ? "Ctrl+C"
         : signal == SIGTERM ? "the end of the session"
                             : "signal " + std::to_string(signal);
}

void releaseEndSignals() {
  if (installed) SetConsoleCtrlHandler(noteEndRequest, FALSE);
  installed = false;
  caught.store(0);
}

}  // namespace platform
