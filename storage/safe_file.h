// The usual safe write of the player's files, replaceFileBytes, and the
// bounded reads beside it: they live with the other descriptor-checked
// file primitives at the platform layer.
#pragma once

#include "platform/file_access.h"
