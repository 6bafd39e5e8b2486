// Bézier curves by de Casteljau's construction on 16-bit integer points: every intermediate
// coordinate is rounded to an integer (halves to even), as the curve's lists show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotting {

inline constexpr int kMaxControlPoints = 64;
inline constexpr int kBezierSteps = 1000;

struct IntPoint {
    int x = 0;
    int y = 0;
    bool operator==(const IntPoint&) const = default;
};

// v rounded to an integer, halves to even; empty outside -32768..32767 (or not finite).
std::optional<int> toInt16(double v);

// Control points from marker centres, each coordinate through toInt16; none when a centre has
// a coordinate out of range (a curve of the other points would not be the points' curve).
std::optional<std::vector<IntPoint>> controlPoints(const std::vector<std::pair<double, double>>& centres);

// The curve at u = t/1000 for t = 1..1000 (the last item is the last control point); empty
// for fewer than two control points.
std::vector<IntPoint> bezierCurve(const std::vector<IntPoint>& control);

// The x (or y) coordinates of the points as a series list of integers.
std::string coordinateList(const std::vector<IntPoint>& points, bool xs);

}  // namespace plotting
