/*
 * Degree-based sine and cosine that return exact 0 and ±1 on multiples of 90 degrees, plus a sum
 * that snaps to 0 when cancellation leaves only rounding noise.
 */
#include "physics/edge_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace physics {

namespace {

constexpr double kRadiansPerDegree = 2 * std::numbers::pi / 360;

// The quarter turn an angle stands on (0 to 3), or -1 when it is no multiple of 90 degrees.
int quarter(double degrees)
{
    if (!std::isfinite(degrees) || std::fmod(degrees, 90.0) != 0)
        return -1;
    const double q = std::fmod(degrees / 90, 4.0);
    // fmod keeps the sign, so -90 gives -1, which becomes 3 and yields a sine of -1.
    return static_cast<int>(q < 0 ? q + 4 : q);
}

}  // namespace

double sinDeg(double degrees)
{
    constexpr double kSines[] = {0, 1, 0, -1};
    const int q = quarter(degrees);
    return q >= 0 ? kSines[q] : std::sin(degrees * kRadiansPerDegree);
}

double cosDeg(double degrees)
{
    constexpr double kCosines[] = {1, 0, -1, 0};
    const int q = quarter(degrees);
    return q >= 0 ? kCosines[q] : std::cos(degrees * kRadiansPerDegree);
}

double settledSum(std::initializer_list<double> terms)
{
    double sum = 0, largest = 0;
    for (double t : terms) {
        sum += t;
        largest = std::max(largest, std::fabs(t));
    }
    // "Noise" here means no more than 1e-13 of the largest term's magnitude. An empty list gives
    // 0.
    return std::fabs(sum) <= 1e-13 * largest ? 0.0 : sum;
}

}  // namespace physics
