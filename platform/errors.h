// Run-time errors of the game's services. A service that fails raises one
// of the numbers below, the n that "Error n" shows; the active error handler
// catches it: start-up's display and picture handlers, the handlers the file
// operations set up around their own work, or the default handler that shows
// "Error n" and ends the program.
#pragma once

enum ErrorNumber : int {
  IllegalFunctionCall = 5,  // an argument out of range
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  OutOfStringSpace = 14,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadFileName = 64,
  PermissionDenied = 70,
  DiskNotReady = 71,
  PathFileAccessError = 75,
  PathNotFound = 76,
  // Never shown as "Error n": setScreenMode found no display. Start-up
  // turns it into "Quarnex requires VGA.".
  DisplayUnavailable = 1000,
};

// Thrown by raiseError; caught by whichever handler is active.
struct GameError {
  int number;
};

namespace platform {

[[noreturn]] void raiseError(int number);

}  // namespace platform
