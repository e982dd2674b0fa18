// INT of a quotient, as the screens use it to turn a pixel into a band or an
// item: it rounds down, also for points left of or above the first band,
// where C++'s division would round towards zero and land in band 0.
#pragma once

constexpr int floorDivide(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
