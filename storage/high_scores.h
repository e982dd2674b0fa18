// Best results of the built-in boards, kept in QUARNEX.HIS.
#pragma once

// A solution of `moves` moves in `seconds`: records it when it is the best.
void checkBestResult(int moves, float seconds);
void showHighScore();
