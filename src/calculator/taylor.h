// Taylor expansion of degree 6 from eleven values of f around x0: the coefficients of the
// degree-10 polynomial through f(x0 + j h), j = -5..5, with a step h searched so that two
// successive steps give the same coefficients.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calculator {

inline constexpr int kTaylorDegree = 6;

// The steps tried, from the largest: 0,1 shrunk by 0,8 each time down to about 1E-4.
inline constexpr double kTaylorFirstStep = 0.1;
inline constexpr double kTaylorShrink = 0.8;
inline constexpr int kTaylorSteps = 32;

// Largest difference between the coefficients of two successive steps at which the search
// stops, for a precision from 1 to 100: 1E-4 down to 1E-6.
double taylorTolerance(double precision);

// c_0 .. c_6; c_k for k >= 1 below 0,0001 in magnitude is exactly 0. The step shrinks while a
// value of f fails or while two successive steps differ by more than the tolerance; when no
// two steps come that close, the pair that differs least gives the coefficients (the smaller
// step of the two). Every coefficient is empty when a value of f fails at every step; one
// coefficient is empty when no two successive steps agree on it to the 3 decimals shown (or
// to 4 significant digits when larger than 1): it has no value to show (abs(x) about 0).
using TaylorCoefficients = std::array<std::optional<double>, kTaylorDegree + 1>;
TaylorCoefficients taylorCoefficients(std::string_view formula, double x0, double precision, char decimalSep = '.');

// All seven coefficients, or nothing when one of them is empty.
std::optional<std::array<double, kTaylorDegree + 1>> allCoefficients(const TaylorCoefficients& c);

// The polynomial as a formula: "1+(1*x)+(0.5*(x^2))"; X is "x" about 0, else "(x-x0)" with
// x0 written with "."; coefficients rounded to 3 decimals with the locale's separator.
std::string taylorPolynomial(const std::array<double, kTaylorDegree + 1>& c, double x0, char decimalSep = '.');

}  // namespace calculator
