// Taylor expansion of degree 6 from eleven values of f around x0: the coefficients of the
// degree-10 polynomial through f(x0 + j h), j = -5..5, with h = 0.1/sqrt(precision).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calculator {

inline constexpr int kTaylorDegree = 6;

// Step for a precision from 1 to 100: 0,1 down to 0,01.
double taylorStep(double precision);

// c_0 .. c_6; c_k for k >= 1 below 0,0001 in magnitude is exactly 0. Empty when one of the
// eleven values of f fails.
std::optional<std::array<double, kTaylorDegree + 1>> taylorCoefficients(std::string_view formula, double x0,
                                                                         double precision, char decimalSep = '.');

// The polynomial as a formula: "1+(1*x)+(0.5*(x^2))"; X is "x" about 0, else "(x-x0)" with
// x0 written with "."; coefficients rounded to 3 decimals with the locale's separator.
std::string taylorPolynomial(const std::array<double, kTaylorDegree + 1>& c, double x0, char decimalSep = '.');

}  // namespace calculator
