// The upper layer; including the lower one is allowed.
#pragma once

#include "low/other.h"
