// Apparent geocentric places of the Sun and the planets from the VSOP87 series (Meeus,
// Astronomical Algorithms, chapters 22, 25, 32, 33, 41): light time with the Earth and the body
// both taken at jd - tau, the FK5 correction, nutation in longitude, the true obliquity; the
// distance, apparent diameter and visual magnitude; and the text lines the ephemeris grid shows.
// Universal Time is used as dynamical time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "astronomy/vsop.h"

namespace astronomy {

// Which coordinates open an apparent position line: right ascension and declination, or
// ecliptic longitude and latitude.
enum class CoordMode { Equatorial, Ecliptic };
// "EC" chooses the ecliptic; any other text (empty included) the equator.
CoordMode coord_mode(std::string_view text);

// The bodies of the apparent places, named exactly so (case counts).
inline constexpr std::array<std::string_view, 8> kApparentBodies{"Sun",    "Mercury", "Venus",  "Mars",
                                                                 "Jupiter", "Saturn", "Uranus", "Neptune"};

struct ApparentPlace {
    double lonDeg = 0;      // apparent ecliptic longitude; not reduced after the corrections
    double latDeg = 0;      // ecliptic latitude (FK5 corrected, no nutation)
    double distanceAu = 0;  // from the Earth, at jd (before the light time)
    double radiusAu = 0;    // the body's distance from the Sun at jd
    double earthRadiusAu = 0;
    double obliquityDeg = 0;  // true obliquity of the date
};

// The apparent place of one of kApparentBodies; empty for another name or a missing series.
std::optional<ApparentPlace> apparent_place(const VsopSeries& series, std::string_view name, double jd);
// Everything of one instant: the apparent places of kApparentBodies in their order, and the
// heliocentric positions at jd the first pass used, of Mercury, Venus, the Earth, Mars ..
// Neptune in this order. The Earth at jd, the nutation and the obliquity are computed once.
struct InstantPlaces {
    std::array<std::optional<ApparentPlace>, 8> apparent;
    std::array<std::optional<Lbr>, 8> heliocentric;
};
InstantPlaces apparent_places(const VsopSeries& series, double jd);

// Apparent ecliptic longitude, latitude (degrees) and distance from the Earth (AU).
struct EclipticPlace {
    double lonDeg = 0, latDeg = 0, distanceAu = 0;
};
std::optional<EclipticPlace> apparent_ecliptic(const VsopSeries& series, std::string_view name, double jd);

// Right ascension (0 <= alpha < 360) and declination, degrees, from ecliptic coordinates and
// the obliquity; angles from the vector by atan2.
struct EquatorialPlace {
    double raDeg = 0, decDeg = 0;
};
EquatorialPlace equatorial_from_ecliptic(double lonDeg, double latDeg, double obliquityDeg);

// Phase angle (degrees, 0..180) from the body's distances to the Sun (r) and the Earth (delta)
// and the Earth's to the Sun (R).
double phase_angle(double r, double delta, double earthR);
// Apparent diameter in degrees; empty for a name outside kApparentBodies.
std::optional<double> apparent_diameter(std::string_view name, double distanceAu);
// Visual magnitude; empty for the Sun, Saturn (no formula) and other names.
std::optional<double> visual_magnitude(std::string_view name, double r, double delta, double phaseDeg);

// The line "first |second | distance | diameter | magnitude": two 16-character angle fields
// (RA in hours and signed declination, or ecliptic longitude and signed latitude), the distance
// text, the last 10 characters of the diameter in the degree form, the magnitude in 4 characters
// ("+1.2", "-4.4") or "- " for the Sun and Saturn. Empty for an unknown name.
std::optional<std::string> apparent_position_line(const VsopSeries& series, std::string_view name, double jd,
                                                  CoordMode mode, char decimalSep = '.');
// The same line from a place already computed.
std::string apparent_line_of(std::string_view name, const ApparentPlace& place, CoordMode mode, char decimalSep);

// Heliocentric line "longitude |latitude | distance" of a planet or the Earth (any case), with
// no correction; empty for another name.
std::optional<std::string> heliocentric_line(const VsopSeries& series, std::string_view name, double jd,
                                             char decimalSep = '.');
// The same line from a position already computed; empty when a field is not finite.
std::optional<std::string> heliocentric_line_of(const Lbr& position, char decimalSep);

// FK5 corrections of VSOP87 positions (degrees) to add to the longitude and the latitude.
double fk5_delta_lon(double jd, double lonDeg, double latDeg);
double fk5_delta_lat(double jd, double lonDeg);

// Arc sine in degrees; empty for |x| > 1.
std::optional<double> asin_deg(double x);
// Common logarithm; empty for x <= 0.
std::optional<double> log_decimal(double x);

}  // namespace astronomy
