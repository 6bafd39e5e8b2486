#include "calculator/loans.h"

#include <cmath>

#include "platform/arith.h"
#include "platform/numtext.h"

namespace calculator {

using platform::finite;

namespace {

double toCents(double x) { return std::floor(100 * x + 0.5) / 100; }

// Instalment of a loan of 1 over n periods at rate t; its limit 1/n at t = 0.
double instalmentPerUnit(double t, double n)
{
    if (std::fabs(t) < 1e-14)
        return 1 / n;
    return t / -std::expm1(-n * std::log1p(t));
}

}  // namespace

std::optional<double> loanInstalment(double capital, double t, double n)
{
    const double g = std::pow(1 + t, n);
    const auto m = finite(capital * t * g / (g - 1));
    if (!m)
        return std::nullopt;
    return finite(toCents(*m));
}

std::optional<double> loanCapital(double instalment, double t, double n)
{
    const double g = std::pow(1 + t, n);
    const auto c = finite(instalment * (g - 1) / (t * g));
    if (!c)
        return std::nullopt;
    return finite(toCents(*c));
}

std::optional<double> loanCount(double capital, double t, double instalment)
{
    const double n = std::log(instalment / (instalment - t * capital)) / std::log(1 + t);
    if (!std::isfinite(n))
        return std::nullopt;
    return finite(std::floor(n + 0.5));
}

std::optional<double> loanRate(double capital, double n, double instalment)
{
    if (!(capital > 0) || !(n > 0) || !(instalment > 0) || !std::isfinite(capital * n * instalment))
        return std::nullopt;
    const double target = instalment / capital;
    // The instalment per unit of capital grows with t, from 0 at t -> -1 to more than t;
    // so the root lies in (-1, m / c].
    double lo = -1, hi = target;
    while (hi - lo >= 1e-12) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const double f = instalmentPerUnit(mid, n);
        if (std::isfinite(f) && f < target)
            lo = mid;
        else
            hi = mid;
    }
    const double t = lo + (hi - lo) / 2;
    if (t <= -1 + 1e-9)
        return std::nullopt;  // no rate above -100 % repays it
    return finite(platform::roundHalfEven(t, 8));
}

std::optional<double> effectiveRate(double j, double p)
{
    if (p == 0)
        return std::nullopt;
    const double e = std::pow(1 + j / p, p) - 1;
    if (!std::isfinite(e))
        return std::nullopt;
    return platform::roundHalfEven(e, 8);
}

std::optional<double> nominalRate(double e, double p)
{
    if (p == 0 || !(1 + e > 0))
        return std::nullopt;
    const double j = p * (std::exp(std::log(1 + e) / p) - 1);
    if (!std::isfinite(j))
        return std::nullopt;
    return platform::roundHalfEven(j, 8);
}

}  // namespace calculator
