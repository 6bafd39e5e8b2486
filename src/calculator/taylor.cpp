#include "calculator/taylor.h"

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

}  // namespace

double taylorStep(double precision) { return 0.1 / std::sqrt(precision); }

std::optional<std::array<double, kTaylorDegree + 1>> taylorCoefficients(std::string_view formula, double x0,
                                                                         double precision, char decimalSep)
{
    const double h = taylorStep(precision);
    const mathlib::FormulaFx f(formula, decimalSep);
    std::array<long double, kPoints> y{};
    for (int j = -kHalf; j <= kHalf; ++j) {
        const mathlib::EvalResult r = f(x0 + j * h);
        if (!r.ok || !std::isfinite(r.value))
            return std::nullopt;
        y[static_cast<std::size_t>(j + kHalf)] = r.value;
    }
    const std::array<long double, kPoints> a = interpolate(y);
    std::array<double, kTaylorDegree + 1> c{};
    for (int k = 0; k <= kTaylorDegree; ++k) {
        double ck = static_cast<double>(a[static_cast<std::size_t>(k)] / std::pow(static_cast<long double>(h), k));
        if (k >= 1 && std::fabs(ck) < 0.0001)
            ck = 0.0;
        c[static_cast<std::size_t>(k)] = ck;
    }
    return c;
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
