// Best results: placeholders until the high-score table lands.
#include "storage/high_scores.h"

void checkBestResult(int, float) {}
void showHighScore() {}
