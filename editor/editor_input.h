// The editor's keys and pointer presses, in the loop it shares with play.
#pragma once

#include "play/screen_loop.h"

// The editor's part in the shared loop (screen_loop.h): its drawing, menu
// keys, whole-cell cursor steps and clicks that paint or pick the brush.
extern const ScreenInput EditorScreenInput;
