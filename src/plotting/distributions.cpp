/*
 * Generates samples of five laws from a uniform draw function, bins each draw's standard variate
 * into bars, and computes the theoretical curves shown beside them. drawSample keeps the last
 * standard variate and the last value across iterations so that a failed draw repeats them. It
 * fills counts through barOf, then builds running totals. barTop turns a count into a bar height
 * using the law's barScale from lawInfo. theoryCurves produces density and normalised cumulative
 * curves for every law but Uniforme.
 */
#include "plotting/distributions.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/numtext.h"

namespace plotting {

namespace {

// Rows follow the order of Law, so lawInfo(static_cast<int>(law)) reaches the matching entry.
const LawInfo kLaws[kLawCount] = {
    {"Uniforme", "Min", "Max", 10, platform::Domain::any()},
    {"Normale", "Moyenne", "Écart Type", 3, platform::Domain::nonNegative()},
    {"LogNormale", "Moyenne", "Écart Type", 3, platform::Domain::nonNegative()},
    {"Cauchy", "Moyenne", "Écart Type", 4, platform::Domain::nonNegative()},
    {"Exponentielle", "", "Lambda", 4, platform::Domain::positive()},
};

constexpr double kPi = std::numbers::pi;

// 1 + Int(v) when that lies in 0..20, else nothing.
std::optional<int> barOf(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // With v = 20·u for u in [0, 1) this gives bars 1..20. v = -0.5 gives bar 0, and v = -1.5 or v
    // = 20 gives nothing.
    const double b = 1 + std::floor(v);
    if (b < 0 || b > kBars)
        return std::nullopt;
    return static_cast<int>(b);
}

}  // namespace

const LawInfo& lawInfo(int position)
{
    return kLaws[position >= 0 && position < kLawCount ? position : 0];
}

std::optional<int> sampleSize(double leadingValue)
{
    const double r = platform::roundHalfEven(leadingValue, 0);
    // Written as a negated test so that NaN, which fails both comparisons, is also rejected.
    if (!(r >= std::numeric_limits<short>::min() && r <= std::numeric_limits<short>::max()))
        return std::nullopt;
    return static_cast<int>(r);
}

Sample drawSample(Law law, int n, double a, double b, const platform::UniformDraw& draw)
{
    Sample s;
    if (n > 0)
        s.values.reserve(static_cast<std::size_t>(n));
    double z = 0;  // the standard variate, kept when a logarithm fails
    double x = 0;
    for (int i = 1; i <= n; ++i) {
        std::optional<int> bin;
        double next = std::numeric_limits<double>::quiet_NaN();
        switch (law) {
        case Law::Uniforme: {
            const double u = draw();
            next = a + (b - a) * u;
            bin = barOf(20 * u);
            break;
        }
        case Law::Normale:
        case Law::LogNormale: {
            const double u1 = draw();
            const double u2 = draw();
            // When u2 is 0 the logarithm of 0 is not taken, and z keeps its value from the
            // previous draw.
            if (u2 > 0)
                z = std::sqrt(2 * std::fabs(std::log(u2))) * std::cos(2 * kPi * u1);
            if (law == Law::Normale) {
                next = a + b * z;
                // z = 0 gives 2·5 = 10, which is bar 11; only z in [-5.5, 5) lands in bars 0..20.
                bin = barOf(2 * (z + 5));
            } else {
                next = std::exp(a + b * z);
                // z = 0 gives 3·1 = 3, which is bar 4.
                bin = barOf(3 * std::exp(z));
            }
            break;
        }
        case Law::Cauchy: {
            // At u = 0 the variate is infinite (tan(-π/2) would give the noise -1.6E+16): as
            // a failed logarithm, that draw reuses the variate before it.
            const double u = draw();
            if (u > 0)
                z = std::tan(kPi * (u - 0.5));
            next = a + b * z;
            bin = barOf(2 * (z + 5));
            break;
        }
        case Law::Exponentielle: {
            const double u = draw();
            if (u > 0)
                z = -std::log(u);
            // With Lambda 0, next stays NaN, so below the previous value is repeated and the
            // sample is marked incomplete.
            if (b != 0)
                next = z / b;
            bin = barOf(3 * z);
            break;
        }
        }
        if (std::isfinite(next))
            x = next;
        else
            s.complete = false;
        s.values.push_back(x);
        if (bin)
            ++s.counts[static_cast<std::size_t>(*bin)];
    }
    // cumulative[0] stays 0, so bar 0 never enters the running totals.
    for (int i = 1; i <= kBars; ++i)
        s.cumulative[static_cast<std::size_t>(i)] = s.cumulative[static_cast<std::size_t>(i - 1)] + s.counts[static_cast<std::size_t>(i)];
    return s;
}

std::string sampleText(const std::vector<double>& values, char decimalSep)
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ';';
        out += platform::formatNumber(values[i], decimalSep);
    }
    return out;
}

double barTop(int count, int n, int scale, double h)
{
    if (n <= 0)
        return h;
    // With scale 3, a count of 10 among 100 and h = 200, the top is (1 - 0.3)·200 = 140.
    return (1 - static_cast<double>(scale) * count / n) * h;
}

TheoryCurves theoryCurves(Law law, int width)
{
    TheoryCurves c;
    if (law == Law::Uniforme || width <= 0)
        return c;
    const double w = width;
    c.density.reserve(static_cast<std::size_t>(width));
    double total = 0;
    for (int i = 1; i <= width; ++i) {
        double d = 0;
        switch (law) {
        case Law::Normale: {
            // z runs from -5 + 10/width up to 5 at i = width.
            const double z = 10 * i / w - 5;
            d = 0.7 * std::exp(-z * z / 2);
            break;
        }
        case Law::LogNormale: {
            // The peak 0.7 falls where 20i/w = 1, at i = width/20.
            const double l = std::log(20 * i / w);
            d = 0.7 * std::exp(-l * l / 2);
            break;
        }
        case Law::Cauchy: {
            const double z = 10 * i / w - 5;
            d = 0.7 / (1 + z * z);
            break;
        }
        case Law::Exponentielle:
            d = std::exp(-6 * i / w);
            break;
        case Law::Uniforme:
            break;
        }
        c.density.push_back(d);
        total += d;
    }
    c.cumulative.reserve(c.density.size());
    double run = 0;
    for (double d : c.density) {
        run += d;
        // Dividing by the total makes the last value 1; the guard gives 0 when the total is not
        // positive.
        c.cumulative.push_back(total > 0 ? run / total : 0);
    }
    return c;
}

}  // namespace plotting
