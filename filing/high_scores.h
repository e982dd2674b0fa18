// Best results of the built-in boards as the player meets them: a solution
// that beats the stored record asks for his name, and the Help menu shows
// the record.
#pragma once

namespace filing {

// A solution of `moves` moves after `seconds` on the game clock: when it
// beats the stored record of the built-in board, asks for the player's name
// and records it.
void checkBestResult(int moves, float seconds);

// The Help menu's "High Score": the current board's record, with OK and
// Erase.
void showHighScore();

}  // namespace filing
