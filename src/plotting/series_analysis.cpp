/*
 * Computes the series analyser's figures: extremes, sum, mean, an exponential smoothing whose
 * weight shrinks for values far from the current level, the trend of its steps, and the
 * least-squares line. It also derives the drawing's vertical scale and builds a text of random
 * values.
 */
#include "plotting/series_analysis.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"

namespace plotting {

std::optional<LeastSquares> leastSquares(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    double sx = 0, sxx = 0, sy = 0, sxy = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double i = static_cast<double>(k + 1);
        sx += i;
        sxx += i * i;
        sy += values[k];
        sxy += i * values[k];
    }
    // d is n·Σi² - (Σi)², 0 for one value or none; e.g. three values give 3·14 - 36 = 6.
    const double d = n * sxx - sx * sx;
    if (d == 0)
        return std::nullopt;
    const LeastSquares l{(n * sxy - sx * sy) / d, (sxx * sy - sx * sxy) / d};
    if (!std::isfinite(l.slope) || !std::isfinite(l.intercept))
        return std::nullopt;
    return l;
}

SeriesAnalysis analyseSeries(const std::vector<double>& values, double alpha)
{
    SeriesAnalysis a;
    if (values.empty())
        return a;
    a.min = a.max = values.front();
    for (double v : values) {
        if (v < a.min)
            a.min = v;
        if (v > a.max)
            a.max = v;
        a.sum += v;
    }
    a.mean = a.sum / static_cast<double>(values.size());

    // From zero, the first value v sets s = |v|√alpha and w = 0.4·e^(-1/(2alpha)); e.g. alpha =
    // 0.5 gives w ≈ 0.147 and m ≈ 0.147v.
    double m = 0, s = 0, t = 0, w = 0;
    a.smoothed.reserve(values.size());
    for (double v : values) {
        const double prev = m;
        const double d2 = (v - m) * (v - m);
        // s is an exponentially weighted root-mean-square distance from the level m.
        s = std::sqrt(alpha * d2 + (1 - alpha) * s * s);
        if (s != 0) {  // at s = 0 the weight keeps its last value
            // The weight is at most 0.4 and falls for values far from m relative to s; e.g. a
            // distance of 2s gives 0.4·e^-2 ≈ 0.054.
            const double nw = 0.4 * std::exp(-d2 / (2 * s * s));
            if (std::isfinite(nw))
                w = nw;
        }
        m = w * v + (1 - w) * m;
        // t smooths each step of m with the same alpha.
        t = alpha * (m - prev) + (1 - alpha) * t;
        a.smoothed.push_back(m);
    }
    a.smoothedMean = m;
    a.spread = s;
    a.trend = t;
    a.line = leastSquares(values);
    return a;
}

std::optional<VerticalScale> verticalScale(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        return std::nullopt;
    if (min == max) {
        // e.g. min = max = 6 gives 3 .. 9, and 0 gives -0.5 .. 0.5.
        const double half = std::max(std::fabs(max), 1.0) / 2;
        min -= half;
        max += half;
    }
    const VerticalScale s{max, min - max};
    if (!std::isfinite(s.height) || s.height == 0)
        return std::nullopt;
    return s;
}

std::string randomSeriesText(double count, const std::function<float()>& draw, char decimalSep)
{
    std::string out;
    // A fractional count stops at its floor; e.g. 2.5 gives two values.
    const double n = std::min(count, static_cast<double>(kMaxRandomItems));
    for (double i = 1; i <= n; ++i) {
        if (i > 1)
            out += ';';
        out += platform::formatSingle(10.0f * draw(), decimalSep);
    }
    return out;
}

}  // namespace plotting
