// Raising a run-time error: the active handler catches the thrown number.
#include "platform/errors.h"

namespace platform {

void raiseError(int number) { throw GameError{number}; }

}  // namespace platform
