// Roots of a x³ + b x² + c x + d = 0 for degrees 3, 2 and 1, listed as the equation page shows
// them, computed without the cancellations of the textbook formulas.
#pragma once

#include <string>
#include <vector>

namespace calculator {

struct EquationRoot {
    double re = 0;
    double im = 0;  // imaginary part, 0 for a real root
    bool complex = false;
};

// The roots in listing order: a quadratic's two roots, (-b + √Δ) / 2a first (equal ones twice),
// a pair of complex roots as re + im i then re - im i (re and im rounded to 8 decimals, im
// carrying the sign of the x² coefficient); a cubic's one real root, or a double root then the
// simple one, or three roots as the largest, the smallest and the middle one. A discriminant
// within the rounding of the coefficients counts as 0 (a double root). Every real root to
// about 1e-15 relative, 1e-9 at worst. Empty when a = b = c = 0. A root that is not finite is
// left out.
std::vector<EquationRoot> solveEquation(double a, double b, double c, double d);

// The list text of a root: the general number format for a real root, "re+imi" or "re-imi"
// for a complex one, the sign that of im ("1+2i", "1-2i"; never "1+-2i" nor "1--2i").
std::string rootText(const EquationRoot& root, char decimalSep);

}  // namespace calculator
