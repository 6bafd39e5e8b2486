// Geographic coordinates in radians, and the great-circle and rhumb-line lengths between two
// points on a sphere of 6400 km (degrees, minutes and seconds are platform/dms.h's).
#pragma once

#include <numbers>
#include <optional>
#include <string>

namespace calculator {

inline constexpr double kRouteEarthRadiusKm = 6400;
inline constexpr double kKmPerNauticalMile = 1.852;

inline constexpr double degreesToRadians(double x) { return x * 2 * std::numbers::pi / 360; }

struct RouteKm {
    double greatCircle = 0;
    double rhumbLine = 0;
};

// Lengths in km between (lat1, lon1) and (lat2, lon2), signed degrees. The rhumb line along a
// parallel is |Δλ| R cos φ, along a meridian |Δφ| R. Longitudes are taken as given (no shorter
// way round for |Δλ| > 180°). Empty when a latitude lies beyond ±90° or a value is not finite.
std::optional<RouteKm> routeLengths(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg);

// The two list items of a length: tenths of km truncated then " km", and the same in
// nautical miles then " NM", in every language.
std::string routeKmItem(double km, char decimalSep);
std::string routeNauticalItem(double km, char decimalSep);

}  // namespace calculator
