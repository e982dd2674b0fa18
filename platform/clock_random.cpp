// The clock, in the PC timer's ticks of 1/18.2 second, and the random
// generator.
#include "platform/clock_random.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/host.h"

namespace platform {

namespace {

// 18.2 ticks a second, kept as 182 tenths so that whole seconds, whose tick
// counts are whole, are counted exactly.
constexpr double TickTenthsPerSecond = 182.0;

// PCG32 (O'Neill): 64 bits of state, 32 bits out, good enough for shuffles.
constexpr std::uint64_t PcgMultiplier = 6364136223846793005ull;
constexpr std::uint64_t PcgIncrement = 1442695040888963407ull;

// splitmix64's finaliser: nearby seeds (successive clock readings) give
// unrelated sequences.
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t nextRandom(RandomGenerator& generator) {
  std::uint64_t old = generator.state;
  generator.state = old * PcgMultiplier + PcgIncrement;
  auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  auto rotation = static_cast<int>(old >> 59);
  return std::rotr(xorShifted, rotation);
}

}  // namespace

}  // namespace platform

RandomGenerator randomGenerator;

namespace platform {

namespace {

std::uint32_t ticksOf(double seconds) {
  double inDay = std::fmod(seconds, SecondsPerDay);
  if (inDay < 0) inDay += SecondsPerDay;
  const double ticks = std::floor(inDay * TickTenthsPerSecond / 10.0);
  return ticks < TicksPerDay ? static_cast<std::uint32_t>(ticks) : 0;
}

}  // namespace

float timerFromTicks(std::uint32_t ticks) {
  auto timer = static_cast<float>(ticks * 10.0 / TickTenthsPerSecond);
  // The last tick before midnight must not round up to the next day.
  return timer < static_cast<float>(SecondsPerDay) ? timer : 0.0f;
}

float timerFromSeconds(double seconds) { return timerFromTicks(ticksOf(seconds)); }

float timerSeconds() { return timerFromSeconds(host::secondsSinceMidnight()); }

std::uint32_t timerTicks() { return ticksOf(host::secondsSinceMidnight()); }

void randomSeed(RandomGenerator& generator, double seed) {
  generator.state = mix(std::bit_cast<std::uint64_t>(seed));
}

float randomUnit(RandomGenerator& generator) {
  // 24 bits fill a float's mantissa exactly, so the result is below 1.
  return static_cast<float>(nextRandom(generator) >> 8) * 0x1.0p-24f;
}

void randomSeed(double seed) { randomSeed(randomGenerator, seed); }

float randomUnit() { return randomUnit(randomGenerator); }

void resetRandom() { randomGenerator = RandomGenerator{}; }

}  // namespace platform
