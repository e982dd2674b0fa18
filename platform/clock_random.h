// The clock (seconds since midnight in ticks of 1/18.2 s, wrapping at
// midnight) and the random generator.
#pragma once

#include <cstdint>

// Where the clock wraps.
constexpr double SecondsPerDay = 86400.0;

// The random generator's state (PCG32): the same sequence on every run until
// randomSeed.
struct RandomGenerator {
  std::uint64_t state = 0x853C49E6748FEA9Bull;
  bool operator==(const RandomGenerator&) const = default;
};

extern RandomGenerator randomGenerator;

namespace platform {

float timerSeconds();

}  // namespace platform

// The clock's ticks in a day. A tick (0 .. TicksPerDay - 1) is also the
// seed of a game's shuffle: every game is scrambled from the tick it
// started at, so that one number makes the same game again (a seeded
// start, a shared link).
constexpr std::uint32_t TicksPerDay = 1572480;
namespace platform {

std::uint32_t timerTicks();                 // the clock's tick now
float timerFromTicks(std::uint32_t ticks);  // that tick's reading, as timerSeconds gives it

void randomSeed(double seed);
float randomUnit();  // 0 <= r < 1

// The same on a generator of the caller's, so that any number of sequences
// can run side by side; the two above work on `randomGenerator`.
void randomSeed(RandomGenerator& generator, double seed);
float randomUnit(RandomGenerator& generator);

// The clock reading for a time of day in seconds (tests).
float timerFromSeconds(double seconds);
// Puts the generator back to its start-up sequence (tests).
void resetRandom();

}  // namespace platform
