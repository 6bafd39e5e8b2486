// Roots of a x³ + b x² + c x + d = 0 for degrees 3, 2 and 1 (Cardano and the trigonometric
// form for the cubic), listed as the equation page shows them.
#pragma once

#include <string>
#include <vector>

namespace calculator {

struct EquationRoot {
    double re = 0;
    double im = 0;  // imaginary part, 0 for a real root
    bool complex = false;
    bool minusForm = false;  // listed as re "-" (-im) "i" (the second of a complex pair)
};

// The roots in listing order: a quadratic's two roots (equal ones twice), a pair of complex
// roots as re + im i then re - im i (re and im rounded to 8 decimals, im carrying the sign of
// the x² coefficient), a cubic's one, two (double root first) or three real roots.
// Empty when a = b = c = 0. A root that is not finite is left out.
std::vector<EquationRoot> solveEquation(double a, double b, double c, double d);

// The list text of a root: the general number format for a real root, "re+imi" or "re-imi"
// for a complex one ("1+2i", "1--1i" when im is negative).
std::string rootText(const EquationRoot& root, char decimalSep);

}  // namespace calculator
