// The geometry page's tools: the line through two points, the parabola through three, and
// the circle linking chord, sagitta, radius and circumference.
#pragma once

#include <array>
#include <optional>

namespace calculator {

struct LineThrough {
    enum class Kind { Vertical, Horizontal, Sloped };
    Kind kind = Kind::Vertical;
    // Sloped lines: y = a x + b, its zero and angle (a, b and the zero rounded to 8 decimals,
    // halves to even; the angle from the rounded a).
    double a = 0;
    double b = 0;
    double zero = 0;
    double angleRad = 0;
    double angleWholeDeg = 0;  // the angle in degrees rounded to a whole number
};
// A slope or intercept that overflows gives no line, as x2 = x1 does (kind Vertical).
LineThrough lineThrough(double x1, double y1, double x2, double y2);

// y = a x² + b x + c through three points by Cramer's rule, each coefficient rounded to
// 8 decimals; empty when the determinant is exactly 0 or a coefficient is not finite.
struct Parabola {
    double a = 0;
    double b = 0;
    double c = 0;
};
std::optional<Parabola> parabolaThrough(double x1, double y1, double x2, double y2, double x3, double y3);

// The four circle boxes: chord, sagitta, radius, circumference (indices 0..3). A value is empty
// when its box is blank, NaN when it holds a text that is not a number. The boxes hold
// single-precision texts, so every value written is rounded to 7 significant digits before a
// later step reads it.
using CircleBoxes = std::array<std::optional<double>, 4>;

// The circle tool after box `k` (1 chord, 2 sagitta, 3 radius, 4 circumference) lost the
// focus: the boxes as they stand afterwards. The box left gives the other two of sagitta,
// radius and circumference with the chord; after the chord, the first given of the three does
// (the sagitta, else the radius, else the circumference), and it is never rewritten. Every
// length is more than 0: a value of 0 or less is refused (NaN), as junk is. A value that cannot
// be computed (from a refused or emptied box, a chord longer than the diameter) is emptied. A
// box other than the chord computes nothing while the chord is blank.
CircleBoxes circleAfterEdit(int k, CircleBoxes boxes);

}  // namespace calculator
