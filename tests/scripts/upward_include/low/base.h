// The lower layer; its second include points up, which the check must catch.
#pragma once

#include "low/other.h"
#include "high/top.h"
