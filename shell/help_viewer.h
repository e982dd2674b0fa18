// The full-screen reader of QUARNEX.HLX.
#pragma once

void showHelp();
