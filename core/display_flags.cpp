// The screen flags' start-up values: nothing drawn yet, void cells hidden.
#include "core/display_flags.h"

bool screenValid = false;
int voidVisible = 0;
