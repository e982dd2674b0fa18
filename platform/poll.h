// Polling: every readKey and mouseStatus lets the host take in events and
// present the frame. When the program keeps polling and nothing changes,
// it is waiting for the player, and the host may block instead of spinning.
#pragma once

void pollHost();

// True when the last few polls found no key, no pointer change and no
// drawing: the program is waiting for input.
bool programIsIdle();

// Marks that something arrived from the player (hosts call it).
void noteInputActivity();

void resetPolling();  // tests
