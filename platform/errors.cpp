// Raising a run-time error: the active handler catches the thrown number.
#include "platform/errors.h"

void raiseError(int number) { throw GameError{number}; }
