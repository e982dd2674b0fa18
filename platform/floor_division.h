// The quotient rounded down, as the screens use it to turn a pixel into a
// cell, band or item: a point left of or above the first band lands in band
// -1, where C++'s division would round towards zero and land in band 0.
#pragma once

namespace platform {

constexpr int floorDivide(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

}  // namespace platform
