/*
 * Rounding-down integer division, and checks on doubles.
 */
#include "platform/arith.h"

#include <cmath>

namespace platform {

long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    // Truncation toward zero is corrected: -7/2 gives -3, lowered to -4, so floorMod(-7, 2) is 1.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

long long floorMod(long long a, long long b) { return a - b * floorDiv(a, b); }

std::optional<double> finite(double v)
{
    if (std::isfinite(v))
        return v;
    return std::nullopt;
}

bool isWhole(double x) { return std::isfinite(x) && x == std::floor(x); }

}  // namespace platform
