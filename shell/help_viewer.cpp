// The help viewer: a placeholder until it lands; the caller redraws.
#include "shell/help_viewer.h"

#include "core/display_flags.h"

void showHelp() { screenValid = false; }
