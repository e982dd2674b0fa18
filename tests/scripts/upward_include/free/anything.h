// A folder without a rank: it may include anything, as tests/ may.
#pragma once

#include "high/top.h"
