/*
 * Turns marker centres into 16-bit integer control points and samples their Bézier curve, rounding
 * at every de Casteljau step. It also writes a coordinate of the points as a semicolon list.
 */
#include "plotting/bezier.h"

#include <cmath>

namespace plotting {

std::optional<int> toInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);  // the default rounding mode: halves to even
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return static_cast<int>(r);
}

std::optional<std::vector<IntPoint>> controlPoints(const std::vector<std::pair<double, double>>& centres)
{
    std::vector<IntPoint> pts;
    pts.reserve(centres.size());
    for (const auto& [cx, cy] : centres) {
        const auto x = toInt16(cx);
        const auto y = toInt16(cy);
        if (!x || !y)
            return std::nullopt;
        pts.push_back({*x, *y});
    }
    return pts;
}

std::vector<IntPoint> bezierCurve(const std::vector<IntPoint>& control)
{
    std::vector<IntPoint> curve;
    const std::size_t n = control.size();
    if (n < 2)
        return curve;
    curve.reserve(kBezierSteps);
    std::vector<IntPoint> q(n);
    for (int t = 1; t <= kBezierSteps; ++t) {
        const double u = t / static_cast<double>(kBezierSteps);
        // q starts again from the control points for each t, since the passes overwrite it.
        q = control;
        // Each pass r replaces q[0..r-1] by rounded interpolations of neighbours, and after the
        // pass with r = 1, q[0] is the curve point. For example, take (0,0), (10,0), (10,10) at u
        // = 0.5. Pass 2 gives (5,0) and (10,5). Pass 1 gives (7.5, 2.5), which rounds halves to
        // even as (8,2).
        for (std::size_t r = n - 1; r >= 1; --r) {
            for (std::size_t j = 1; j <= r; ++j) {
                // Between two 16-bit values with 0 <= u <= 1: always in range.
                q[j - 1].x = static_cast<int>(std::nearbyint(q[j - 1].x + (q[j].x - q[j - 1].x) * u));
                q[j - 1].y = static_cast<int>(std::nearbyint(q[j - 1].y + (q[j].y - q[j - 1].y) * u));
            }
        }
        curve.push_back(q[0]);
    }
    return curve;
}

std::string coordinateList(const std::vector<IntPoint>& points, bool xs)
{
    std::string out;
    out.reserve(points.size() * 6);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            out += ';';
        out += std::to_string(xs ? points[i].x : points[i].y);
    }
    return out;
}

}  // namespace plotting
