/*
 * Evaluates the IAU 1980 nutation series held in kNutationTerms and a polynomial for the mean
 * obliquity, all as functions of a Julian Day. nutation_lon and nutation_obl each compute
 * centuries from J2000 and the five fundamental arguments again, then sum the rows whose argument
 * is an integer combination of those angles. true_obliquity adds the nutation in obliquity to the
 * mean obliquity, so it evaluates the series once more.
 */
#include "astronomy/nutation.h"

#include <cmath>
#include <numbers>

#include "astronomy/astro_terms.h"

namespace astronomy {

namespace {
constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kJ2000 = 2451545.0;
// Series units of 0.0001" to degrees.
constexpr double kUnitsPerDegree = 36000000.0;

double centuries(double jd) { return (jd - kJ2000) / 36525.0; }

double argumentOf(const NutationTerm& term, const NutationArguments& a)
{
    const auto& k = term.multiples;
    // The arguments are already in radians, so this sum goes straight into sin or cos.
    return k[0] * a.d + k[1] * a.m + k[2] * a.mp + k[3] * a.f + k[4] * a.om;
}
}  // namespace

NutationArguments nutation_arguments(double jd)
{
    const double t = centuries(jd);
    const double t2 = t * t, t3 = t2 * t;
    return {
        (297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0) * kRad,
        (357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0) * kRad,
        (134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0) * kRad,
        (93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0) * kRad,
        (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0) * kRad,
    };
}

double nutation_lon(double jd)
{
    const double t = centuries(jd);
    const NutationArguments a = nutation_arguments(jd);
    double sum = 0;
    for (const NutationTerm& term : kNutationTerms)
        sum += (term.sinA + term.sinB * t) * std::sin(argumentOf(term, a));
    return sum / kUnitsPerDegree;
}

double nutation_obl(double jd)
{
    const double t = centuries(jd);
    const NutationArguments a = nutation_arguments(jd);
    double sum = 0;
    for (const NutationTerm& term : kNutationTerms)
        if (term.cosA != 0 || term.cosB != 0)
            sum += (term.cosA + term.cosB * t) * std::cos(argumentOf(term, a));
    return sum / kUnitsPerDegree;
}

double mean_obliquity(double jd)
{
    // U in units of 10,000 Julian years; coefficients in arc seconds, highest power first.
    const double u = (jd - kJ2000) / 3652500.0;
    // Horner's scheme runs from the highest power down. At J2000, u = 0 leaves only the constant,
    // 84381.448" / 3600 = 23.439291°.
    constexpr double kLaskar[] = {2.45, 5.79, 27.87, 7.12, -39.05, -249.67, -51.38, 1999.25, -1.55, -4680.93, 84381.448};
    double arcsec = 0;
    for (double c : kLaskar)
        arcsec = arcsec * u + c;
    return arcsec / 3600.0;
}

double true_obliquity(double jd) { return mean_obliquity(jd) + nutation_obl(jd); }

}  // namespace astronomy
