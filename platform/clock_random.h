// The clock (seconds since midnight in ticks of 1/18.2 s, wrapping at
// midnight) and the random generator.
#pragma once

// Where the clock wraps.
constexpr double SecondsPerDay = 86400.0;

float timerSeconds();
void randomSeed(double seed);
float randomUnit();  // 0 <= r < 1

// The clock reading for a time of day in seconds (tests).
float timerFromSeconds(double seconds);
// Puts the generator back to its start-up sequence (tests).
void resetRandom();
