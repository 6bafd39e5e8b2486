/*
 * Converts calendar dates to Julian Days with two formulas that switch calendars around the 1582
 * reform. It also provides a floored modulo whose result takes the sign of the divisor.
 */
#include "astronomy/julian_day.h"

#include <cmath>

#include "platform/arith.h"

namespace astronomy {

using platform::floorDiv;

double julian_day_0h(int year, int month, int day)
{
    const long long y = year, m = month, d = day;
    const long long a = floorDiv(14 - m, 12);
    long long j = floorDiv(1461 * (y + 4800 - a), 4) + floorDiv(367 * (m - 2 + 12 * a), 12) + d - 32113;
    // Day numbers above 2299160 get the Gregorian century correction; smaller ones stay in the
    // Julian calendar.
    if (j > 2299160)
        j = j + 2 - floorDiv(3 * floorDiv(y + 100 - a, 100), 4);
    return static_cast<double>(j) - 0.5;
}

double julian_day(int year, int month, int day, double dayFraction)
{
    long long y = year, m = month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    long long b = 0;
    if (static_cast<long long>(year) * 10000 + month * 100 + day >= 15821015) {
        const long long a = floorDiv(y, 100);
        b = 2 - a + floorDiv(a, 4);
    }
    // Two decimals, halves away from zero; the 1E-9 absorbs the binary form of x.xx5.
    const double f = std::floor(dayFraction * 100.0 + 0.5 + 1e-9) / 100.0;
    return std::floor(365.25 * static_cast<double>(y)) + std::floor(30.6001 * static_cast<double>(m + 1))
        + day + 1720994.5 + static_cast<double>(b) + f;
}

std::optional<double> real_mod(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    // For example, -1 mod 3 = -1 - 3 × floor(-1 / 3) = -1 + 3 = 2.
    const double r = a - b * std::floor(a / b);
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

}  // namespace astronomy
