// The shell's answer to what a gamepad's A and Start mean on the screen the
// program shows now.
#pragma once

#include "platform/gamepad_screen.h"

namespace shell {

GamepadScreen screenForGamepad();

}  // namespace shell
