#include "calculator/taylor.h"

#include <algorithm>
#include <cmath>

#include "calculator/keypad_engine.h"
#include "mathlib/eval_formules.h"
#include "platform/numtext.h"

namespace calculator {

namespace {

constexpr int kHalf = 5;              // values at j = -5..5
constexpr int kPoints = 2 * kHalf + 1;

// Coefficients a_m of the polynomial p(t) = sum a_m t^m through (t_j, y_j), t_j = j, by
// Newton's divided differences, expanded into powers of t.
std::array<long double, kPoints> interpolate(const std::array<long double, kPoints>& y)
{
    std::array<long double, kPoints> dd = y;
    for (int level = 1; level < kPoints; ++level)
        for (int i = kPoints - 1; i >= level; --i)
            dd[i] = (dd[i] - dd[i - 1]) / level;  // nodes are one apart: t_i - t_{i-level} = level
    // Horner in Newton form: p = dd0 + (t - t0)(dd1 + (t - t1)(...)).
    std::array<long double, kPoints> a{};
    for (int i = kPoints - 1; i >= 0; --i) {
        // a := a * (t - t_i) + dd_i, with t_i = i - 5.
        const long double ti = i - kHalf;
        std::array<long double, kPoints> next{};
        for (int m = kPoints - 1; m >= 0; --m) {
            next[m] = (m > 0 ? a[m - 1] : 0.0L) - ti * a[m];
        }
        next[0] += dd[i];
        a = next;
    }
    return a;
}

using Coefficients = std::array<double, kTaylorDegree + 1>;

// The step x0's doubles take for a step h: (x0 + h) - x0, the distance its values lie apart
// (about 1E15 every step from 0.1 to 0.0625 is 0.125; about 1E17 none is any).
double stepAt(double x0, double h) { return (x0 + h) - x0; }

// The coefficients from the eleven values at step h (one x0's doubles take); empty when one
// of them fails.
std::optional<Coefficients> expansionAt(const mathlib::FormulaFx& f, double x0, double h)
{
    std::array<long double, kPoints> y{};
    for (int j = -kHalf; j <= kHalf; ++j) {
        const mathlib::EvalResult r = f(x0 + j * h);
        if (!r.ok || !std::isfinite(r.value))
            return std::nullopt;
        y[static_cast<std::size_t>(j + kHalf)] = r.value;
    }
    const std::array<long double, kPoints> a = interpolate(y);
    Coefficients c{};
    c[0] = static_cast<double>(y[kHalf]);  // the polynomial's value at x0 is f(x0) itself
    for (int k = 1; k <= kTaylorDegree; ++k)
        c[static_cast<std::size_t>(k)] =
            static_cast<double>(a[static_cast<std::size_t>(k)] / std::pow(static_cast<long double>(h), k));
    return c;
}

double largestDifference(const Coefficients& a, const Coefficients& b)
{
    double d = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        d = std::max(d, std::fabs(a[k] - b[k]));
    return std::isnan(d) ? HUGE_VAL : d;
}

// Two steps agree on a coefficient when they differ by less than half the last decimal shown,
// or by less than 5E-4 of its magnitude when it is larger than 1.
bool agreeOn(double a, double b)
{
    return std::fabs(a - b) <= 5e-4 * std::max(1.0, std::fabs(b));
}

}  // namespace

double taylorTolerance(double precision)
{
    const double p = std::clamp(precision, 1.0, 100.0);
    return 1e-4 / p;
}

TaylorCoefficients taylorCoefficients(std::string_view formula, double x0, double precision, char decimalSep)
{
    const mathlib::FormulaFx f(formula, decimalSep);
    const double tolerance = taylorTolerance(precision);
    // A large step errs by the terms beyond degree 10, a small one by the rounding of the
    // values (divided by h^k): the search goes down from the large end until two successive
    // steps agree, or until their difference has grown far past the least seen.
    std::optional<Coefficients> previous, last, best;
    double bestDifference = HUGE_VAL;
    // c_0 is f(x0) at every step.
    std::array<bool, kTaylorDegree + 1> agreed{true};
    double h = kTaylorFirstStep;
    double lastStep = 0;
    for (int i = 0; i < kTaylorSteps; ++i, h *= kTaylorShrink) {
        // A step that is none, or the one before again, tells nothing new: its values are f(x0)
        // eleven times, or those before, and would agree whatever they are (about 1E15 every
        // coefficient of x came out 0).
        const double step = stepAt(x0, h);
        if (step == 0 || step == lastStep)
            continue;
        lastStep = step;
        const auto c = expansionAt(f, x0, step);
        if (!c) {
            previous.reset();  // only neighbouring steps are compared
            continue;
        }
        last = c;
        if (previous) {
            for (std::size_t k = 1; k < agreed.size(); ++k)
                agreed[k] = agreed[k] || agreeOn((*previous)[k], (*c)[k]);
            const double d = largestDifference(*previous, *c);
            if (d < bestDifference) {
                bestDifference = d;
                best = c;
            }
            if (d <= tolerance || d > 100 * bestDifference)
                break;
        }
        previous = c;
    }
    TaylorCoefficients shown;
    if (!last)
        return shown;
    const Coefficients c = best ? *best : *last;
    for (std::size_t k = 0; k < c.size(); ++k)
        if (agreed[k])
            shown[k] = k >= 1 && std::fabs(c[k]) < 0.0001 ? 0.0 : c[k];
    return shown;
}

std::optional<std::array<double, kTaylorDegree + 1>> allCoefficients(const TaylorCoefficients& c)
{
    std::array<double, kTaylorDegree + 1> all{};
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (!c[k])
            return std::nullopt;
        all[k] = *c[k];
    }
    return all;
}

std::string taylorPolynomial(const std::array<double, kTaylorDegree + 1>& c, double x0, char decimalSep)
{
    static const char* const kPowers[kTaylorDegree + 1] = {"", "", "^2))", "^3))", "^4))", "^5))", "^6))"};
    const std::string X = x0 == 0 ? std::string("x") : "(x-" + platform::formatNumber(x0, '.') + ")";
    auto rounded = [decimalSep](double v) { return platform::formatNumber(platform::roundHalfEven(v, 3), decimalSep); };
    std::string t = rounded(c[0]);
    for (int k = 1; k <= kTaylorDegree; ++k) {
        const double ck = c[static_cast<std::size_t>(k)];
        if (ck == 0)
            continue;
        t += fsgn(ck) + "(" + rounded(std::fabs(ck));
        t += k == 1 ? "*" + X + ")" : "*(" + X + kPowers[k];
    }
    return t;
}

}  // namespace calculator
