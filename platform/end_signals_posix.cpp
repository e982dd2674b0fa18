// The end signals' handler and its self-pipe. Only async-signal-safe work
// happens in the handler: a store to a sig_atomic_t and a write(2).
#include "platform/end_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace platform {

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t caught = 0;
int wakePipe[2] = {-1, -1};

extern "C" void noteEndSignal(int signal) {
  int savedErrno = errno;
  if (caught == 0) caught = signal;
  char byte = 1;
  // The pipe is non-blocking: a full pipe already wakes its reader.
  [[maybe_unused]] ssize_t written = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

bool catchEndSignals() {
  if (wakePipe[0] < 0) {
    // Only the handler's end is non-blocking: the host's thread blocks on
    // the other.
    if (pipe2(wakePipe, O_CLOEXEC) != 0) {
      wakePipe[0] = wakePipe[1] = -1;
      return false;
    }
    fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);
  }
  struct sigaction action {};
  action.sa_handler = noteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : EndSignals) sigaction(signal, &action, nullptr);
  return true;
}

bool catchEndSignalsAndWake(void (*wake)()) {
  if (!catchEndSignals()) return false;
  // After a signal the thread stops: the program ends.
  std::thread([descriptor = wakePipe[0], wake] {
    pollfd watched{descriptor, POLLIN, 0};
    while (poll(&watched, 1, -1) < 0)
      if (errno != EINTR) return;
    wake();
  }).detach();
  return true;
}

int caughtEndSignal() { return caught; }

int endSignalWakeDescriptor() { return wakePipe[0]; }

void setEndSignalWaker(void (*)()) {}

std::string endSignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
  }
}

void releaseEndSignals() {
  for (int signal : EndSignals) std::signal(signal, SIG_DFL);
  for (int& end : wakePipe) {
    if (end >= 0) close(end);
    end = -1;
  }
  caught = 0;
}

}  // namespace platform
