// The catalogue of 56 remarkable plane curves (`courbes_remarquables`): names in their order,
// the parameters a and n offered, the X and Y captions, and the formulas the curves window
// traces, with the colour ramp and the 4001 points of one tracing. The sections, 3-D
// variations and complex curves windows show the same names in the same order.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace viewer3d {

struct RemarkableCurve {
    std::string_view name;
    bool offersA;
    bool offersN;
    std::string_view xCaption;
    std::string_view yCaption;
};

inline constexpr int kCurveCount = 56;

// Entries 1 to 56 in list order (index 0 is entry 1).
std::span<const RemarkableCurve> courbes_remarquables();

// The 1-based entry whose name is exactly `text` (same letters, same case), or 0.
int curve_entry(std::string_view text);

// X and Y of entry `entry` at t with the parameters a and n. A coordinate that cannot be
// evaluated is not written (it keeps the caller's value); entry 0 writes nothing.
void curve_point(int entry, double t, double a, double n, double& x, double& y);

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour of point i (-2000..2000): black through red and yellow to white.
Rgb ramp_colour(int i);

// One tracing: t = 2 pi i / 2000 for i = -2000..2000; X and Y start at 0 and a coordinate
// that fails holds its previous value. The drawn place is (X sx, Y sy) in single precision.
struct TracedPoint {
    int i;
    double t, x, y;
    float drawX, drawY;
    Rgb colour;
    bool drawn;  // false when the drawn place is not a finite single-precision number
};
std::vector<TracedPoint> trace_curve(int entry, double a, double n, float sx, double sy);

}  // namespace viewer3d
