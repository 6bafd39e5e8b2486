#include "calculator/special_functions.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/arith.h"

namespace calculator {

using platform::finite;
using platform::isWhole;

namespace {

constexpr double kPi = std::numbers::pi;

// B_0 .. B_40; B_2k from B_2k = (-1)^(k+1) 2 (2k)! ζ(2k) / (2π)^(2k), in long double.
std::array<double, 41> bernoulliTable()
{
    std::array<double, 41> t{};
    t[0] = 1.0;
    t[1] = -0.5;
    long double factorial = 1.0L;
    long double twoPiPower = 1.0L;
    const long double twoPi = 2.0L * std::numbers::pi_v<long double>;
    for (int k = 1; 2 * k <= 40; ++k) {
        factorial *= static_cast<long double>(2 * k - 1) * static_cast<long double>(2 * k);
        twoPiPower *= twoPi * twoPi;
        const long double zeta = std::riemann_zeta(static_cast<long double>(2 * k));
        const long double b = 2.0L * factorial * zeta / twoPiPower;
        t[2 * k] = static_cast<double>(k % 2 == 1 ? b : -b);
    }
    return t;
}

// libstdc++'s special functions throw on arguments outside their domain.
template <class F>
std::optional<double> guarded(F f)
{
    try {
        return finite(f());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<double> factorielle(double x)
{
    if (std::isnan(x) || x < 0 || x > 170)
        return std::nullopt;
    double r = 1.0;
    for (int k = 2; k <= x; ++k)
        r *= k;
    return r;
}

std::optional<double> gammaStirling(double n)
{
    if (!(n > 0) || !std::isfinite(n))
        return std::nullopt;
    double s = 0.0;
    for (int k = 1; k <= 9; ++k)
        s += bernoulli(2 * k) / (2.0 * k * (2.0 * k - 1) * std::pow(n, 2 * k - 1));
    // ln Γ(n + 1) - ln n in one exponent, so values just below the overflow stay finite.
    return finite(std::exp(s + 0.5 * std::log(2 * kPi) + (n + 0.5) * std::log(n) - n - std::log(n)));
}

GammaResult gamma1(double n)
{
    if (!std::isfinite(n))
        return {};
    if (isWhole(n)) {
        if (n <= 0)  // poles
            return {};
        if (const auto f = factorielle(n - 1))
            return {GammaStatus::Value, *f};
        return {};
    }
    // Below -200, |Γ(n)| is under the smallest double even next to a pole.
    if (n < -200)
        return {GammaStatus::Value, 0.0};
    // Γ(n) = Γ(m) / (n (n + 1) ... (m - 1)) with m the first of n, n + 1, ... at 3 or more.
    double m = n;
    double p = 1.0;
    while (m < 3) {
        p *= m;
        m += 1;
    }
    const auto g = gammaStirling(m);
    if (!g)
        return {GammaStatus::NoValue, 0.0};
    if (const auto v = finite(*g / p))
        return {GammaStatus::Value, *v};
    return {};
}

std::optional<double> digamma(double n)
{
    if (!std::isfinite(n) || (n <= 0 && isWhole(n)))
        return std::nullopt;
    if (n < 0.5) {
        // Reflection ψ(n) = ψ(1 - n) - π cot(πn), cot taken on the exact fractional part.
        const double f = n - std::floor(n);
        const auto r = digamma(1.0 - n);
        if (!r)
            return std::nullopt;
        return finite(*r - kPi / std::tan(kPi * f));
    }
    double shift = 0.0;
    while (n < 10) {
        shift -= 1.0 / n;
        n += 1;
    }
    const double z = 1.0 / (n * n);
    const double series =
        z * (1.0 / 12 - z * (1.0 / 120 - z * (1.0 / 252 - z * (1.0 / 240 - z * (1.0 / 132 - z * (691.0 / 32760 - z / 12))))));
    return finite(shift + std::log(n) - 0.5 / n - series);
}

double bernoulli(double k)
{
    static const std::array<double, 41> table = bernoulliTable();
    if (!isWhole(k))
        return 0.0;
    if (k == 0)
        return 1.0;
    if (k == 1)
        return -0.5;
    if (std::fmod(k, 2.0) != 0)
        return 0.0;
    if (k < 0)
        return -1.0 / (k + 1);
    if (k <= 40)
        return table[static_cast<std::size_t>(k)];
    // Beyond the table: the same formula in double precision (not finite once it overflows).
    const double b = 2.0 * std::tgamma(k + 1) * std::riemann_zeta(k) / std::pow(2 * kPi, k);
    return std::fmod(k / 2, 2.0) == 1 ? b : -b;
}

namespace {

// (-1)^n v for a whole order n: the sign rule of the Bessel functions at -x and at order -n.
std::optional<double> withParity(std::optional<double> v, double n)
{
    if (!v)
        return std::nullopt;
    return std::fmod(std::fabs(n), 2.0) == 1 ? -*v : *v;
}

}  // namespace

std::optional<double> besselj(double x, double n)
{
    if (!std::isfinite(x) || !std::isfinite(n))
        return std::nullopt;
    if (x < 0) {
        if (!isWhole(n))
            return std::nullopt;  // complex
        return withParity(besselj(-x, n), n);
    }
    if (n < 0) {
        if (isWhole(n))
            return withParity(besselj(x, -n), n);
        // J_-ν = cos(νπ) J_ν - sin(νπ) Y_ν
        const double nu = -n;
        const auto j = besselj(x, nu);
        const auto y = bessely(x, nu);
        if (!j || !y)
            return std::nullopt;
        return finite(std::cos(nu * kPi) * *j - std::sin(nu * kPi) * *y);
    }
    return guarded([&] { return std::cyl_bessel_j(n, x); });
}

std::optional<double> bessely(double x, double n)
{
    if (!std::isfinite(x) || !std::isfinite(n) || x <= 0)
        return std::nullopt;
    if (n < 0) {
        const double nu = -n;
        const auto y = bessely(x, nu);
        if (!y)
            return std::nullopt;
        if (isWhole(nu))
            return withParity(y, nu);
        // Y_-ν = sin(νπ) J_ν + cos(νπ) Y_ν
        const auto j = besselj(x, nu);
        if (!j)
            return std::nullopt;
        return finite(std::sin(nu * kPi) * *j + std::cos(nu * kPi) * *y);
    }
    return guarded([&] { return std::cyl_neumann(n, x); });
}

std::optional<double> besseli(double x, double n)
{
    if (!std::isfinite(x) || !std::isfinite(n))
        return std::nullopt;
    if (x < 0) {
        if (!isWhole(n))
            return std::nullopt;
        return withParity(besseli(-x, n), n);
    }
    if (n < 0) {
        if (isWhole(n))
            return besseli(x, -n);
        return std::nullopt;  // needs K_ν, which no key uses
    }
    return guarded([&] { return std::cyl_bessel_i(n, x); });
}

double cerf(double x)
{
    constexpr double a1 = 0.0705230784, a2 = 0.0422820123, a3 = 0.0092705272;
    constexpr double a4 = 0.0001520143, a5 = 0.0002765672, a6 = 0.0000430638;
    const double p = 1.0 + x * (a1 + x * (a2 + x * (a3 + x * (a4 + x * (a5 + x * a6)))));
    return 1.0 - std::pow(p, -16.0);
}

double erfValue(double x) { return x < 0 ? -cerf(-x) : cerf(x); }

double erfcValue(double x) { return 1.0 - erfValue(x); }

std::optional<double> fisher(double x)
{
    if (!(std::fabs(x) < 1))
        return std::nullopt;
    return finite(0.5 * std::log((1 + x) / (1 - x)));
}

double normSDist(double x) { return std::exp(-(x * x) / 2) / std::sqrt(2 * kPi); }

}  // namespace calculator
