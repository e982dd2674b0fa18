// The screen flags' start-up values: nothing drawn yet, void cells hidden.
#include "core/display_flags.h"

constinit DisplayFlags displayFlags;

namespace core {

void resetDisplayFlags() { displayFlags = DisplayFlags{}; }

}  // namespace core
