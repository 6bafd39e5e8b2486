// Real steps of the curve formulas that fail the way a written formula fails: a division by
// zero, a square root of a negative number, the logarithm of a number that is not positive,
// a fractional power of a negative number, 0 to a negative power and an overflow give NaN,
// which every later step carries on, so that a coordinate is one value or one failure.
#pragma once

#include <cmath>
#include <limits>

namespace viewer3d::steps {

inline constexpr double kFail = std::numeric_limits<double>::quiet_NaN();

inline double fin(double x) { return std::isfinite(x) ? x : kFail; }
inline double dv(double a, double b) { return b == 0 ? kFail : fin(a / b); }
inline double sq(double x) { return x >= 0 ? std::sqrt(x) : kFail; }
inline double lg(double x) { return x > 0 ? std::log(x) : kFail; }
inline double ex(double x) { return fin(std::exp(x)); }
inline double sgn(double x) { return std::isnan(x) ? kFail : (x > 0) - (x < 0); }
inline double hcos(double x) { return fin((ex(x) + ex(-x)) / 2); }
inline double htan(double x) { return dv(ex(x) - ex(-x), ex(x) + ex(-x)); }
inline double tn(double x) { return fin(std::tan(x)); }

// a ^ b as the formulas' caret: whole powers of negative numbers only, no 0 to a negative power.
inline double pw(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return kFail;
    if (a < 0 && b != std::floor(b))
        return kFail;
    if (a == 0 && b < 0)
        return kFail;
    return fin(std::pow(a, b));
}

}  // namespace viewer3d::steps
