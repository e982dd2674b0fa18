#include "platform/errors.h"

void raiseError(int number) { throw GameError{number}; }
