/*
 * Computes the great-circle and rhumb-line distances between two points on the fixed-radius
 * sphere, and formats a distance as a list item in km or nautical miles.
 */
#include "calculator/coordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace calculator {

std::optional<RouteKm> routeLengths(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg)
{
    const auto latitude = [](double x) { return std::isfinite(x) && std::abs(x) <= 90; };
    if (!latitude(lat1Deg) || !latitude(lat2Deg) || !std::isfinite(lon1Deg) || !std::isfinite(lon2Deg))
        return std::nullopt;
    const double phi1 = degreesToRadians(lat1Deg), lambda1 = degreesToRadians(lon1Deg);
    const double phi2 = degreesToRadians(lat2Deg), lambda2 = degreesToRadians(lon2Deg);
    const double dPhi = phi2 - phi1, dLambda = lambda2 - lambda1;

    RouteKm r;
    // The cosine can leave [-1, 1] by rounding for (nearly) equal points.
    const double cosG = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(dLambda);
    // Spherical law of cosines. The clamp keeps acos defined when rounding pushes the cosine just
    // past ±1.
    r.greatCircle = std::abs(kRouteEarthRadiusKm * std::acos(std::clamp(cosG, -1.0, 1.0)));

    // On a parallel, the general formula below would give alpha = 0 and divide by sin 0, so this
    // case is taken apart.
    if (dPhi == 0) {
        // Along a parallel the course is due east or west: the length is the arc of the parallel.
        r.rhumbLine = std::abs(kRouteEarthRadiusKm * dLambda * std::cos(phi1));
    } else if (dLambda == 0) {
        // Due north or south, the rhumb line is the meridian arc itself.
        r.rhumbLine = std::abs(kRouteEarthRadiusKm * dPhi);
    } else {
        // Mercator latitudes. alpha is the constant course angle from the parallel, and the length
        // is the latitude change divided by its sine.
        const double psi1 = std::log(std::tan(std::numbers::pi / 4 + phi1 / 2));
        const double psi2 = std::log(std::tan(std::numbers::pi / 4 + phi2 / 2));
        const double alpha = std::atan((psi2 - psi1) / dLambda);
        r.rhumbLine = std::abs(kRouteEarthRadiusKm * std::abs(dPhi) / std::sin(alpha));
    }
    // Any non-finite length left by extreme inputs empties the whole result.
    if (!std::isfinite(r.greatCircle) || !std::isfinite(r.rhumbLine))
        return std::nullopt;
    return r;
}

std::string routeKmItem(double km, char decimalSep)
{
    // Truncates, not rounds: 123.46 km gives 123.4, then " km".
    return platform::formatNumber(std::floor(10 * km) / 10, decimalSep) + " km";
}

std::string routeNauticalItem(double km, char decimalSep)
{
    // Example: 185.2 km is 100 nautical miles before the tenths are truncated.
    return platform::formatNumber(std::floor(10 * km / kKmPerNauticalMile) / 10, decimalSep) + " NM";
}

}  // namespace calculator
