// Fast exact arithmetic on the 15-significant-digit decimal text of a double: the digits that
// platform::formatNumber shows, the value read back from them, and the rounding of sums.
#pragma once

#include <cstdint>

namespace mathlib {

// |x| rounded to 15 significant digits (halves to even on the exact binary value):
// |x| ~ mant * 10^(exp - 14), mant in [1E14, 1E15); mant = 0 for zero.
struct Decimal15 {
    std::uint64_t mant = 0;
    int exp = 0;
    bool negative = false;
};

// x must be finite.
Decimal15 decompose15(double x);

// The double nearest to the decimal (what reading the 15-digit text back gives); infinite
// when the text of a value next to the largest double overflows.
double value15(const Decimal15& d);

// The decimal-length estimate of a value whose decomposition is `d` (see nb_decimales).
int decimals15(const Decimal15& d, double x);

// The value rounded to `decimals` (0..14) places, halves away from zero, on its 15-digit text,
// and read back: the same as platform::roundHalfAway. Zero results are +0.
double roundAway15(const Decimal15& d, int decimals);

}  // namespace mathlib
