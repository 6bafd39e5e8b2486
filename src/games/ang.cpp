/*
 * Finds the angle by two nearest-point searches on the unit circle, the second around the first
 * one's degree.
 */
#include "games/ang.h"

#include <cmath>

namespace games {

namespace {

constexpr double kPi = 3.14159265358979323846;

double err(double ca, double sa, int i, int n)
{
    const double a = 2 * kPi * i / n;
    return std::abs(sa - std::sin(a)) + std::abs(ca - std::cos(a));
}

}  // namespace

double ang(double ca, double sa)
{
    // The last quadrant test that holds sets the range.
    int lo = 0, hi = 0;
    // A point on an axis passes two tests, and the later one wins: (0, 1) searches 90 to 180
    // degrees and (1, 0) searches 270 to 360.
    if (ca >= 0 && sa >= 0) { lo = 0; hi = 90; }
    if (ca <= 0 && sa >= 0) { lo = 90; hi = 180; }
    if (ca <= 0 && sa <= 0) { lo = 180; hi = 270; }
    if (ca >= 0 && sa <= 0) { lo = 270; hi = 360; }

    // Only errors below 1 count, and a tie keeps the lower angle because the test is strict.
    double best = 1;
    int d = 0;
    for (int i = lo; i <= hi; ++i) {
        const double e = err(ca, sa, i, 360);
        if (e < best) {
            d = i;
            best = e;
        }
    }
    best = 1;
    double result = 0;
    for (int i = 10 * (d - 1); i <= 10 * (d + 1); ++i) {
        const double e = err(ca, sa, i, 3600);
        if (e < best) {
            result = 2 * kPi * i / 3600;
            best = e;
        }
    }
    return result;
}

}  // namespace games
