// The clock (seconds since midnight in ticks of 1/18.2 s, wrapping at
// midnight) and the random generator.
#pragma once

float timerSeconds();
void randomSeed(double seed);
float randomUnit();  // 0 <= r < 1
