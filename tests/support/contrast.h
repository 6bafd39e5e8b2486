// The contrast ratio of two colours, for tests that check a text reads on its background.
#pragma once

#include <algorithm>
#include <cmath>

#include <QColor>

namespace testsupport {

// From 1 (alike) to 21 (black on white), from the colours' relative luminances (sRGB).
inline double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace testsupport
