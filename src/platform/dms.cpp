#include "platform/dms.h"

#include <cmath>

#include "platform/numtext.h"

namespace platform {

namespace {

// Binary fractions of a value typed in decimal fall just below an exact second (2.3° is
// 8279.99999999999936 s): seconds within this of the next whole one count as it.
constexpr double kSecondTolerance = 1e-9;

}  // namespace

std::optional<double> dmsToDegrees(double deg, double min, double sec)
{
    if (!std::isfinite(deg) || !sixtieths().contains(min) || !sixtieths().contains(sec))
        return std::nullopt;
    const double magnitude = std::fabs(deg) + min / 60 + sec / 3600;
    return std::signbit(deg) ? -magnitude : magnitude;
}

DmsParts degreesToDms(double x)
{
    DmsParts parts;
    if (!std::isfinite(x))
        return parts;
    const double mag = std::fabs(x);
    double d = std::floor(mag);
    // The whole seconds past the degree, truncated (mag - d is exact).
    double seconds = std::floor((mag - d) * 3600 + kSecondTolerance);
    if (seconds >= 3600) {
        d += 1;
        seconds -= 3600;
    }
    const double m = std::floor(seconds / 60);
    parts.negative = x < 0;
    parts.deg = d;
    parts.min = m;
    parts.sec = seconds - 60 * m;
    return parts;
}

std::string degreesFigure(const DmsParts& parts, char decimalSep)
{
    return (parts.negative ? "-" : "") + formatNumber(parts.deg, decimalSep);
}

}  // namespace platform
