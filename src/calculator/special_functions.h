// Special functions of the calculator: factorial, gamma, digamma, Bernoulli numbers, Bessel
// functions, error function, Fisher's z and the standard normal density.
#pragma once

#include <optional>

namespace calculator {

// n! of the whole part of x (1 for 0 <= x < 2). Fails for x < 0 and x > 170 (overflow).
std::optional<double> factorielle(double x);

// Γ(n) by Stirling's series with nine Bernoulli terms, for n > 0 (accurate to about 2E-9
// relative from n = 3 up). Empty for n <= 0 or when Γ(n) overflows a double.
std::optional<double> gammaStirling(double n);

// Γ(n) for every n: whole n through the factorial, others through Stirling's series after
// shifting the argument to 3 or more.
enum class GammaStatus {
    Value,    // `value` holds Γ(n)
    NoValue,  // the series overflowed (n above about 171.6, not whole): no value at all
    Failed,   // a pole (0, -1, -2, ...) or a whole n of 172 or more
};
struct GammaResult {
    GammaStatus status = GammaStatus::Failed;
    double value = 0.0;
};
GammaResult gamma1(double n);

// ψ(n), the logarithmic derivative of Γ, to about 1E-14 relative (recurrence up to 10, then
// the asymptotic series; reflection below 0,5). Fails at the poles 0, -1, -2, ...
std::optional<double> digamma(double n);

// The Bernoulli number B_k (B_1 = -1/2) for a whole k: 0 for odd k > 1 and for k not a whole
// number; -1/(k + 1) for a negative even k. From the Riemann zeta function, accurate to a few
// units in the last place; values are computed once and kept.
double bernoulli(double k);

// Bessel functions of the first and second kind, and the modified function of the first kind,
// of order n at x (any real order; negative orders by the reflection formulas). Fail where the
// value is not real (x < 0 with a non-whole order; x <= 0 for Y) or not finite.
std::optional<double> besselj(double x, double n);
std::optional<double> bessely(double x, double n);
std::optional<double> besseli(double x, double n);

// erf(x) for x >= 0 by Abramowitz and Stegun 7.1.28 (absolute error below 3E-7).
double cerf(double x);
// erf and erfc for every x from `cerf`: erf(-x) = -erf(x), erfc(x) = 1 - erf(x).
double erfValue(double x);
double erfcValue(double x);

// Fisher's z: 0,5 ln((1 + x)/(1 - x)); fails for |x| >= 1.
std::optional<double> fisher(double x);
// The standard normal density exp(-x²/2)/√(2π).
double normSDist(double x);

}  // namespace calculator
