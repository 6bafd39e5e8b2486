// Nutation and obliquity of the ecliptic: the IAU 1980 series (Meeus, Astronomical
// Algorithms, chapter 22) and Laskar's polynomial for the mean obliquity.
#pragma once

namespace astronomy {

// The five fundamental arguments of the IAU 1980 theory at `jd`, in radians: mean
// elongation of the Moon D, mean anomalies of the Sun M and of the Moon M', the Moon's
// argument of latitude F, longitude of its ascending node Omega.
struct NutationArguments {
    double d, m, mp, f, om;
};
NutationArguments nutation_arguments(double jd);

// Nutation in longitude Δψ, degrees (all 63 rows).
double nutation_lon(double jd);
// Nutation in obliquity Δε, degrees (the 38 rows with a cosine term).
double nutation_obl(double jd);

// Mean obliquity of the ecliptic (Laskar), degrees; valid over 10,000 years around J2000.
double mean_obliquity(double jd);
// True obliquity: the mean obliquity plus Δε, degrees.
double true_obliquity(double jd);

}  // namespace astronomy
