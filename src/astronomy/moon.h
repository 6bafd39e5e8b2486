// The Moon's geocentric place and illuminated fraction by the lunar method of Meeus,
// Astronomical Formulae for Calculators (time from 1900 January 0.5, the Sun from the classical
// 1900 elements). No nutation, aberration or parallax: mean equator and equinox of the date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dates.h"

namespace astronomy {

struct MoonPlace {
    double lonDeg = 0, latDeg = 0;  // ecliptic longitude (reduced) and latitude
    double raDeg = 0, decDeg = 0;   // 0 <= ra < 360
    double distanceKm = 0;          // centre to centre
    double illuminated = 0;         // fraction of the disk, 0..1
};

// The place at `jd` (dynamical time). Empty when a step fails (an arc sine or cosine out of
// its domain), which only exact alignments can bring.
std::optional<MoonPlace> moon_place(double jd);

// One quantity for a date and time, whose time of day enters rounded to 0.01 day:
// "a" right ascension "05:07:03.2", "d" declination "+12°34'56.7\"", "r" distance in millions
// of km truncated to four decimals, "k" illuminated percent truncated to two decimals (the
// numbers in the general format with `decimalSep`). Empty for any other selector (case counts).
std::optional<std::string> moon_position(const platform::DateTime& when, std::string_view selector,
                                         char decimalSep = '.');

// The "r" and "k" values: millions of km truncated to 100 km; percent truncated to 0.01.
double moon_distance_output(double distanceKm);
double moon_fraction_output(double illuminated);

}  // namespace astronomy
