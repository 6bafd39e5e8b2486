#include "calculator/loans.h"

#include <cmath>

#include "platform/arith.h"
#include "platform/inputs.h"
#include "platform/numtext.h"

namespace calculator {

using platform::finite;

namespace {

double toCents(double x) { return std::floor(100 * x + 0.5) / 100; }

// A loan's quantities: a capital and an instalment above 0, a whole count of instalments from
// 1, a rate per period above -100 % (0 included: the capital is repaid in equal parts).
bool amount(double x) { return std::isfinite(x) && x > 0; }
bool count(double n) { return platform::Domain::count().contains(n); }
bool rate(double t) { return std::isfinite(t) && t > -1; }

// A result is an amount above 0 once rounded to cents, or nothing.
std::optional<double> centsAbove0(double x)
{
    return platform::within(finite(x) ? std::optional(toCents(x)) : std::nullopt, platform::Domain::positive());
}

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
    if (!amount(capital) || !rate(t) || !count(n))
        return std::nullopt;
    return centsAbove0(capital * instalmentPerUnit(t, n));
}

std::optional<double> loanCapital(double instalment, double t, double n)
{
    if (!amount(instalment) || !rate(t) || !count(n))
        return std::nullopt;
    return centsAbove0(instalment / instalmentPerUnit(t, n));
}

std::optional<double> loanCount(double capital, double t, double instalment)
{
    if (!amount(capital) || !rate(t) || !amount(instalment))
        return std::nullopt;
    // An instalment that exceeds the interest only by the rounding of rate times capital
    // (0,7 % of 1000 against 7) pays the interest alone and never repays: no count, not the
    // 5247 instalments of that rounding.
    const double excess = instalment - t * capital;
    if (t != 0 && !(excess > 1e-12 * instalment))
        return std::nullopt;
    const double n = t == 0 ? capital / instalment : std::log(instalment / excess) / std::log1p(t);
    if (!std::isfinite(n))
        return std::nullopt;
    return platform::within(std::floor(n + 0.5), platform::Domain::count());
}

std::optional<double> loanRate(double capital, double n, double instalment)
{
    if (!amount(capital) || !count(n) || !amount(instalment) || !std::isfinite(capital * n * instalment))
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
    if (!count(p) || !(1 + j / p > 0))
        return std::nullopt;
    const double e = std::pow(1 + j / p, p) - 1;
    if (!std::isfinite(e))
        return std::nullopt;
    return platform::roundHalfEven(e, 8);
}

std::optional<double> nominalRate(double e, double p)
{
    if (!count(p) || !rate(e))
        return std::nullopt;
    const double j = p * (std::exp(std::log(1 + e) / p) - 1);
    if (!std::isfinite(j))
        return std::nullopt;
    return platform::roundHalfEven(j, 8);
}

}  // namespace calculator
