#include "calculator/coordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace calculator {

namespace {

// A magnitude above 360 less whole turns, down to (0, 360]; fmod is exact and ends for any
// size, where subtracting 360 at a time would never change 1E20.
double reduceTurns(double x)
{
    if (!(x > 360))
        return x;
    const double r = std::fmod(x, 360.0);
    return r == 0 ? 360.0 : r;
}

// Binary fractions of a value typed in decimal fall just below an exact second (2.3° is
// 8279.99999999999936 s): seconds within this of the next whole one count as it.
constexpr double kSecondTolerance = 1e-9;

}  // namespace

double dmsToDegrees(double deg, double min, double sec, bool negative)
{
    const double sign = (negative || deg < 0) ? -1.0 : 1.0;
    return sign * (reduceTurns(std::abs(deg)) + min / 60 + sec / 3600);
}

DmsParts degreesToDms(double x)
{
    const double mag = reduceTurns(std::abs(x));
    double d = std::floor(mag);
    // The whole seconds past the degree, truncated (mag - d is exact).
    double seconds = std::floor((mag - d) * 3600 + kSecondTolerance);
    if (seconds >= 3600) {
        d += 1;
        seconds -= 3600;
    }
    const double m = std::floor(seconds / 60);
    DmsParts parts;
    parts.negative = x < 0;
    parts.deg = parts.negative ? -d : d;
    parts.min = m;
    parts.sec = seconds - 60 * m;
    return parts;
}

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
    r.greatCircle = std::abs(kRouteEarthRadiusKm * std::acos(std::clamp(cosG, -1.0, 1.0)));

    if (dPhi == 0) {
        // Along a parallel the course is due east or west: the length is the arc of the parallel.
        r.rhumbLine = std::abs(kRouteEarthRadiusKm * dLambda * std::cos(phi1));
    } else if (dLambda == 0) {
        r.rhumbLine = std::abs(kRouteEarthRadiusKm * dPhi);
    } else {
        const double psi1 = std::log(std::tan(std::numbers::pi / 4 + phi1 / 2));
        const double psi2 = std::log(std::tan(std::numbers::pi / 4 + phi2 / 2));
        const double alpha = std::atan((psi2 - psi1) / dLambda);
        r.rhumbLine = std::abs(kRouteEarthRadiusKm * std::abs(dPhi) / std::sin(alpha));
    }
    if (!std::isfinite(r.greatCircle) || !std::isfinite(r.rhumbLine))
        return std::nullopt;
    return r;
}

std::string routeKmItem(double km, char decimalSep)
{
    return platform::formatNumber(std::floor(10 * km) / 10, decimalSep) + " Km";
}

std::string routeNauticalItem(double km, char decimalSep)
{
    return platform::formatNumber(std::floor(10 * km / kKmPerNauticalMile) / 10, decimalSep) + " Naut.M";
}

}  // namespace calculator
