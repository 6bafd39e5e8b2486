/*
 * Simulates Buffon's needle throws from a UniformSource and turns counts of throws and crossings
 * into an estimate of pi and its error.
 */
#include "plotting/buffon.h"

#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace plotting {

bool crosses(double y1, double y2)
{
    // With y1 = 590 and y2 = 610 the bands are 0 and 1, so the needle crosses; y = 600 falls in
    // band 1.
    return std::floor(y2 / kLineSpacing) != std::floor(y1 / kLineSpacing);
}

NeedleThrow throwNeedle(platform::UniformSource& source)
{
    const int q = static_cast<int>(std::floor(100 * source.next()));
    if (q == 50)
        source.reseed();
    const int discard = static_cast<int>(std::floor(10 * source.next())) + 1;
    for (int k = 0; k < discard; ++k)
        source.next();
    NeedleThrow t;
    t.needle.y2 = 600 + 4800.0 * source.next();
    t.needle.x2 = 1200 + 4800.0 * source.next();
    const double theta = 2 * std::numbers::pi * source.next();
    // The near end lies one spacing from the far end, so the needle's length equals kLineSpacing
    // at any angle.
    t.needle.x1 = t.needle.x2 + kLineSpacing * std::sin(theta);
    t.needle.y1 = t.needle.y2 + kLineSpacing * std::cos(theta);
    t.crossed = crosses(t.needle.y1, t.needle.y2);
    return t;
}

double throwCount(double boxValue)
{
    const double n = platform::roundHalfEven(boxValue, 0);
    return n > 0 ? n : 1;
}

std::optional<double> piEstimate(double throws, double crossings)
{
    if (crossings == 0)
        return std::nullopt;
    return 2 * throws / crossings;
}

double piErrorPercent(double p, bool withSign)
{
    const double e = 100 * (p - std::numbers::pi) / std::numbers::pi;
    return platform::roundHalfEven(withSign ? e : std::fabs(e), 4);
}

Needle needleAt(const Needle& from, const Needle& to, int k, int steps)
{
    // When k is at or past the end, or there are no steps, the target is returned exactly rather
    // than interpolated.
    if (steps <= 0 || k >= steps)
        return to;
    const double f = static_cast<double>(k) / steps;
    return {from.x1 + (to.x1 - from.x1) * f, from.y1 + (to.y1 - from.y1) * f,
            from.x2 + (to.x2 - from.x2) * f, from.y2 + (to.y2 - from.y2) * f};
}

}  // namespace plotting
