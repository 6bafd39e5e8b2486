// The numbers written along a chart's scale: round values 1, 2, 2.5 or 5 times a power of
// ten apart, each in the general number format rounded to the step, never "-0".
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ScaleTick {
    double value;
    std::string text;
};

// Ticks inside [lo, hi], at most `most` + 1 of them (`most` >= 1), in increasing order.
// Empty when the range is not finite or not increasing.
std::vector<ScaleTick> scaleTicks(double lo, double hi, int most, char decimalSep);

}  // namespace platform
