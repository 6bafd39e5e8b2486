// Arithmetic at the edges of the formulas: the sine and cosine of an angle in degrees, exactly 0
// where the angle is a multiple of 90 degrees, and sums whose terms cancel. A denominator that
// is 0 in the formula is then 0 in the computation too, so that the division fails instead of
// showing rounding noise such as 1,6E+16.
#pragma once

#include <initializer_list>

namespace physics {

double sinDeg(double degrees);
double cosDeg(double degrees);

// The sum of `terms`, or 0 when it is below the rounding of the largest of them (1E-13 of it):
// what is left when terms cancel is noise, not a value.
double settledSum(std::initializer_list<double> terms);

}  // namespace physics
