/*
 * Computes the panel's entry stepping and the spinner steps; an empty result means the control
 * keeps what it has.
 */
#include "viewer3d/frame_controls.h"

#include "platform/numtext.h"

namespace viewer3d {

std::optional<int> stepEntry(int current, int count, int direction)
{
    const int next = current + (direction < 0 ? -1 : 1);
    // From -1, ">" gives 0, but on an empty list (count 0) it is refused because 0 >= count.
    if (next < -1 || next >= count)
        return std::nullopt;
    return next;
}

std::optional<std::string> spinStep(double value, int barValue, double step, char decimalSep)
{
    if (barValue == 0)
        return std::nullopt;
    const double next = barValue < 0 ? value - step : value + step;
    const std::string text = platform::formatNumber(next, decimalSep, 15);
    if (text.empty())
        return std::nullopt;
    return text;
}

}  // namespace viewer3d
