// The series analyser's numbers: mean, an adaptive exponential smoothing with its trend,
// and the least-squares line of the values against their index 1..n.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plotting {

struct LeastSquares {
    double slope = 0;
    double intercept = 0;
};

// The line through the values against their index 1..n; empty for fewer than two values
// (or a result that is not finite).
std::optional<LeastSquares> leastSquares(const std::vector<double>& values);

struct SeriesAnalysis {
    double min = 0, max = 0, sum = 0;
    double mean = 0;  // arithmetic
    // Smoothing, alpha in [0, 1], starting from m = s = t = w = 0.
    std::vector<double> smoothed;  // m after each value
    double smoothedMean = 0;       // m
    double spread = 0;             // s
    double trend = 0;              // t
    std::optional<LeastSquares> line;
};

// Needs at least one value.
SeriesAnalysis analyseSeries(const std::vector<double>& values, double alpha);

// The vertical scale of the drawing, values growing upwards: the top and the (negative)
// height, the largest value at the top edge and the smallest at the bottom. A constant series
// has no height of its own: it lies across the middle, half its size (at least half a unit)
// above and below. Empty when the values are not finite or the span overflows.
struct VerticalScale {
    double top = 0;
    double height = 0;
};
std::optional<VerticalScale> verticalScale(double min, double max);

inline constexpr int kMaxRandomItems = 32767;

// `count` values 10·u (u from `draw`, single precision) in the general number format with
// 7 significant digits, joined by ";". A count below 1 gives ""; at most kMaxRandomItems.
std::string randomSeriesText(double count, const std::function<float()>& draw, char decimalSep);

}  // namespace plotting
