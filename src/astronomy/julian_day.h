// Julian Days of calendar dates, and the real modulo of the ephemeris engine.
#pragma once

#include <optional>

namespace astronomy {

// Julian Day at 0 h UT of the calendar day year-month-day. The date is read in the Julian
// calendar up to Julian 4 October 1582 and gets the Gregorian correction after it (so
// Gregorian dates from 15 October 1582 on are right). 2000-01-01 gives 2451544.5.
double julian_day_0h(int year, int month, int day);

// Julian Day of an instant (Meeus): the Gregorian calendar from 1582-10-15 on, the Julian
// calendar before; the time of day, a fraction of a day in [0, 1), enters rounded to
// 0.01 day, halves away from zero (0.995 and more is the 0 h of the next day).
double julian_day(int year, int month, int day, double dayFraction);

// a - b * floor(a / b), the sign of b; empty when b is 0 or the result is not finite.
std::optional<double> real_mod(double a, double b);

}  // namespace astronomy
