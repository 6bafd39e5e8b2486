/*
 * Turns real values into packed colours. hue_ramp maps a band position to channel levels, and
 * lyapunov_colour derives t from an exponent and the running extremes before applying a scheme.
 * to_colour rounds and packs the channels. LyapunovPalette chains these for pixels visited in
 * order, widening its extremes before each colour.
 */
#include "plotting/fractal_colours.h"

#include <algorithm>
#include <cmath>

namespace plotting {

std::optional<Rgb> hue_ramp(double t, double lo, double hi)
{
    if (!std::isfinite(t))
        return std::nullopt;
    const double s = hi - lo;
    const double k = std::floor(t);
    const double f = t - k;
    // k is clamped before the conversion to int, so a huge or negative t still gives a valid case
    // and falls to the default. In band 0, t equals f. Example: t = 2.5 with lo 0 and hi 128 gives
    // band 2 with f = 0.5, and the colour (0, 128, 64).
    switch (static_cast<int>(std::clamp(k, -1.0, 6.0))) {
    case 0: return Rgb{hi, lo + s * t, lo};
    case 1: return Rgb{hi - s * f, hi, lo};
    case 2: return Rgb{lo, hi, lo + s * f};
    case 3: return Rgb{lo, hi - s * f, hi};
    case 4: return Rgb{lo + s * f, lo, hi};
    case 5: return Rgb{hi, lo, hi - s * f};
    default: return std::nullopt;
    }
}

std::optional<std::uint32_t> to_colour(const Rgb& c)
{
    std::uint32_t out = 0;
    int shift = 0;
    for (double v : {c.red, c.green, c.blue}) {
        if (!std::isfinite(v))
            return std::nullopt;
        const double r = std::nearbyint(v);  // to nearest, halves to even
        if (r < 0)
            return std::nullopt;
        // Each channel is capped at 255 and placed 8 bits above the previous one, with red in the
        // lowest byte.
        out |= static_cast<std::uint32_t>(std::min(r, 255.0)) << shift;
        shift += 8;
    }
    return out;
}

std::optional<Rgb> lyapunov_colour(double lambda, double lmin, double lmax, int scheme)
{
    double t = 0;
    // Example: lambda 0.3 with lmax 0.6 gives t = 3.
    if (lambda > 0)
        t = 6 * (lambda / lmax);  // exactly 6 for the exponent that sets the extreme
    else if (lmin != 0)
        t = 6 * (lambda / lmin);
    if (!std::isfinite(t))
        return std::nullopt;
    if (scheme <= 0)
        return lambda > 0 ? hue_ramp(t, 0, 50) : hue_ramp(t, 30, 255);
    const double f = t - std::floor(t);
    // S follows the square root of t/6 and reaches 255 at t = 6. For positive exponents M is
    // raised into 128..256.
    const double S = 255 * std::sqrt(t / 6);
    const double P = 255 * f;
    const double M = lambda > 0 ? 128 * f + 128 : 128 * f;
    switch (scheme) {
    case 1: return Rgb{S, M, P};
    case 2: return Rgb{M, S, P};
    default: return Rgb{M, P, S};
    }
}

std::uint32_t LyapunovPalette::next(double lambda)
{
    // The extremes take lambda in before the colour is made, so an exponent that sets a new
    // extreme is coloured with t = 6.
    m_min = std::min(m_min, lambda);
    m_max = std::max(m_max, lambda);
    const auto rgb = lyapunov_colour(lambda, m_min, m_max, m_scheme);
    if (!rgb)
        return m_previous;
    const auto c = to_colour(*rgb);
    if (!c)
        return 0;
    m_previous = *c;
    return *c;
}

}  // namespace plotting
