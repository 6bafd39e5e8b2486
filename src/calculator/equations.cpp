#include "calculator/equations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/numtext.h"

namespace calculator {

namespace {

void addReal(std::vector<EquationRoot>& roots, double x)
{
    if (std::isfinite(x))
        roots.push_back({x, 0, false, false});
}

void solveQuadratic(std::vector<EquationRoot>& roots, double a, double b, double c)
{
    if (a == 0) {
        if (b != 0)
            addReal(roots, -c / b);
        return;
    }
    const double delta = b * b - 4 * a * c;
    if (!std::isfinite(delta))
        return;
    if (delta >= 0) {
        addReal(roots, (-b + std::sqrt(delta)) / (2 * a));
        addReal(roots, (-b - std::sqrt(delta)) / (2 * a));
        return;
    }
    const double re = platform::roundHalfEven(-b / (2 * a), 8);
    const double im = platform::roundHalfEven(std::sqrt(-delta) / (2 * a), 8);
    if (!std::isfinite(re) || !std::isfinite(im))
        return;
    roots.push_back({re, im, true, false});
    roots.push_back({re, -im, true, true});
}

void solveCubic(std::vector<EquationRoot>& roots, double a, double b, double c, double d)
{
    const double shift = b / (3 * a);
    const double p = c / a - b * b / (3 * a * a);
    const double q = 2 * b * b * b / (27 * a * a * a) - b * c / (3 * a * a) + d / a;
    if (p == 0) {
        addReal(roots, (q >= 0 ? -std::cbrt(q) : std::cbrt(-q)) - shift);
        return;
    }
    const double scaled = 108 * p * p * p + 729 * q * q;
    const double disc = (scaled == 0 || !std::isfinite(scaled)) ? 0.0 : p * p * p / 27 + q * q / 4;
    if (disc > 0) {
        const double w = -q / 2 + std::sqrt(disc);
        const double u = w >= 0 ? std::cbrt(w) : -std::cbrt(-w);
        addReal(roots, u - p / (3 * u) - shift);
    } else if (disc == 0) {
        const double s = (q > 0 ? 1.0 : q < 0 ? -1.0 : 0.0) * std::sqrt(-p / 3);
        addReal(roots, s - shift);
        addReal(roots, -2 * s - shift);
    } else {
        const double r = std::sqrt(-p / 3);
        // Rounding can push the argument just outside [-1, 1]: clamp it.
        const double arg = std::clamp((-q / 2) * std::sqrt(27 / (-p * p * p)), -1.0, 1.0);
        const double theta = std::acos(arg) / 3;
        constexpr double kThird = 2 * std::numbers::pi / 3;
        addReal(roots, 2 * r * std::cos(theta) - shift);
        addReal(roots, 2 * r * std::cos(theta + kThird) - shift);
        addReal(roots, 2 * r * std::cos(theta + 2 * kThird) - shift);
    }
}

}  // namespace

std::vector<EquationRoot> solveEquation(double a, double b, double c, double d)
{
    std::vector<EquationRoot> roots;
    if (a == 0)
        solveQuadratic(roots, b, c, d);
    else
        solveCubic(roots, a, b, c, d);
    return roots;
}

std::string rootText(const EquationRoot& root, char decimalSep)
{
    if (!root.complex)
        return platform::formatNumber(root.re, decimalSep);
    const std::string re = platform::formatNumber(root.re, decimalSep);
    if (root.minusForm)
        return re + "-" + platform::formatNumber(-root.im, decimalSep) + "i";
    return re + "+" + platform::formatNumber(root.im, decimalSep) + "i";
}

}  // namespace calculator
