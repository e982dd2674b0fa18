#include "core/display_flags.h"

bool screenValid = false;
int voidVisible = 0;
