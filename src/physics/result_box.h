// Result boxes as text: calculators take their inputs as the texts of the values their window's
// declared reader read, read earlier results back from the texts shown, and write each result
// in the general number format. A step that fails (junk input,
// a division by zero, a non-finite value) empties its box, so that the results read back from
// it fail too: no earlier result stays beside the inputs that refused it.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "platform/inputs.h"
#include "platform/numtext.h"

namespace physics {

// A text the program showed, or a value passed as text, read back: "," or "." as decimal
// separator; empty on a blank text or junk.
inline std::optional<double> readShown(const std::string& text) { return platform::readNumber(text); }

// The same, inside `domain`: empty outside it (a mass or a length of nothing or less).
inline std::optional<double> readShown(const std::string& text, const platform::Domain& domain)
{
    return platform::within(readShown(text), domain);
}

// A value in single precision; false (box emptied) when it is not finite as a float.
inline bool putSingle(std::string& box, std::optional<double> value, char sep)
{
    box.clear();
    if (!value)
        return false;
    const float f = static_cast<float>(*value);
    if (!std::isfinite(f))
        return false;
    box = platform::formatSingle(f, sep);
    return true;
}

// A value in double precision; false (box emptied) when it is not finite.
inline bool putDouble(std::string& box, std::optional<double> value, char sep)
{
    box.clear();
    if (!value || !std::isfinite(*value))
        return false;
    box = platform::formatNumber(*value, sep);
    return true;
}

// The quotient, empty for a zero divisor or a missing operand.
inline std::optional<double> divide(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b == 0)
        return std::nullopt;
    return *a / *b;
}

}  // namespace physics
