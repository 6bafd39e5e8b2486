// Geographic coordinates: degrees-minutes-seconds against decimal degrees and radians, and
// the great-circle and rhumb-line lengths between two points on a sphere of 6400 km.
#pragma once

#include <numbers>
#include <optional>
#include <string>

namespace calculator {

inline constexpr double kRouteEarthRadiusKm = 6400;
inline constexpr double kKmPerNauticalMile = 1.852;

// Signed decimal degrees from degrees, minutes and seconds: the sign is that of the degrees
// (`negative` when the degrees text carries a leading "-", so "-0" 30' is -0.5); the
// magnitude of the degrees is reduced by 360 while above 360.
double dmsToDegrees(double deg, double min, double sec, bool negative);

// Whole degrees, minutes and seconds of a decimal value, its magnitude first reduced by 360
// while above 360: the total seconds truncated, after a tolerance of 1E-9 s for the binary
// noise (2.3 gives 2° 18' 0", 48.8566 gives 48° 51' 23"). `negative` keeps the sign of values
// between -1 and 0.
struct DmsParts {
    double deg = 0;  // signed, 0 when |x| < 1
    double min = 0;
    double sec = 0;
    bool negative = false;
};
DmsParts degreesToDms(double x);

inline constexpr double degreesToRadians(double x) { return x * 2 * std::numbers::pi / 360; }

struct RouteKm {
    double greatCircle = 0;
    double rhumbLine = 0;
};

// Lengths in km between (lat1, lon1) and (lat2, lon2), signed degrees. The rhumb line along a
// parallel is |Δλ| R cos φ, along a meridian |Δφ| R. Longitudes are taken as given (no shorter
// way round for |Δλ| > 180°). Empty when a latitude lies beyond ±90° or a value is not finite.
std::optional<RouteKm> routeLengths(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg);

// The two list items of a length: tenths of km truncated then " Km", and the same in
// nautical miles then " Naut.M".
std::string routeKmItem(double km, char decimalSep);
std::string routeNauticalItem(double km, char decimalSep);

}  // namespace calculator
