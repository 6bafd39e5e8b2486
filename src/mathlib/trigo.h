// Real trigonometry beyond sin/cos/tan/atan: reciprocal and inverse circular functions,
// hyperbolic functions and their inverses by their closed formulas, angles of vectors.
// Angles in radians. Empty results are failures (a root or logarithm out of its domain,
// a division by zero, an overflow); no function returns an infinity or a NaN.
#pragma once

#include <numbers>
#include <optional>

namespace mathlib {

// Four times the arc tangent of 1.
inline constexpr double kPi = std::numbers::pi;

std::optional<double> sec(double x);
std::optional<double> cosec(double x);   // fails at 0
std::optional<double> cotan(double x);   // fails at 0
std::optional<double> arcsin(double x);  // [-pi/2, pi/2]; fails for |x| > 1
std::optional<double> arccos(double x);  // [0, pi]; fails for |x| > 1
std::optional<double> arcsec(double x);  // [0, pi]; 1 gives 0, -1 gives pi; fails for |x| < 1
std::optional<double> arccosec(double x);  // [-pi/2, pi/2]; fails for |x| < 1
std::optional<double> arccotan(double x);  // (-pi/2, pi/2], pi/2 at 0

std::optional<double> hsin(double x);  // the hyperbolic functions fail beyond |x| ~ 709.78
std::optional<double> hcos(double x);
std::optional<double> htan(double x);
std::optional<double> hsec(double x);
std::optional<double> hcosec(double x);  // fails at 0
std::optional<double> hcotan(double x);  // fails at 0

std::optional<double> harcsin(double x);    // ln(x + sqrt(x^2 + 1)); fails for large negative x
std::optional<double> harccos(double x);    // fails for x < 1
std::optional<double> harctan(double x);    // fails for |x| >= 1
std::optional<double> harcsec(double x);    // fails for x <= 0 and x > 1
std::optional<double> harccosec(double x);  // fails at 0
std::optional<double> harccotan(double x);  // fails for |x| <= 1

// Angle of the vector (x, y) in [-pi/2, 3pi/2): down-left vectors give angles above pi.
// Fails for the zero vector. Note the order: y first.
std::optional<double> angle_xy(double y, double x);
// Angle of a line with differences (da, db): the same rule for the vector (da, db).
std::optional<double> angle_droite(double db, double da);

double deg_vers_rad(double x);
double rad_vers_deg(double x);

}  // namespace mathlib
