/*
 * Chooses round tick values along a scale: the range is split into `most` parts, each part is
 * raised to the next 1, 2, 2.5 or 5 times a power of ten, and every multiple of that step inside
 * [lo, hi] becomes a tick, rounded through roundHalfAway and written by formatNumber. For example,
 * lo 0, hi 7 and most 5 give raw 1.4, step 2, and ticks 0, 2, 4 and 6.
 */
#include "platform/scale_ticks.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"

namespace platform {

std::vector<ScaleTick> scaleTicks(double lo, double hi, int most, char decimalSep)
{
    std::vector<ScaleTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) || most < 1)
        return ticks;
    const double raw = (hi - lo) / most;
    if (!std::isfinite(raw) || raw <= 0)
        return ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (const double m : {1.0, 2.0, 2.5, 5.0})
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    // Decimals that show the step: one more for 2.5 times a power of ten.
    int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    if (std::fabs(step / magnitude - 2.5) < 1e-9 && step < 10)
        ++decimals;
    const double first = std::ceil(lo / step - 1e-9);
    // The 1e-9 slack keeps an end that sits on a multiple despite rounding error: 0.3 / 0.1 is
    // 2.9999999999999996, and floor would lose the tick at 0.3.
    const double last = std::floor(hi / step + 1e-9);
    for (double k = first; k <= last; ++k) {
        double v = k * step;
        if (decimals <= 15)
            v = roundHalfAway(v, decimals);
        if (v == 0)
            v = 0;  // no negative zero
        ticks.push_back({v, formatNumber(v, decimalSep)});
    }
    return ticks;
}

}  // namespace platform
