#include "calculator/equations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "mathlib/complexes.h"
#include "platform/numtext.h"

namespace calculator {

namespace {

void addReal(std::vector<EquationRoot>& roots, double x)
{
    if (std::isfinite(x))
        roots.push_back({x, 0, false});
}

// The roots of a polynomial of degree 2 or 3 come from one with coefficients near 1: x = 2^k y,
// k from the ratios of the coefficients to the leading one, and every coefficient then divided
// by the same power of two. Powers of two change no digit; nothing overflows on the way.
struct Scaled {
    std::array<double, 4> c{};  // leading coefficient first
    int k = 0;                  // x = 2^k y
};

Scaled scaled(std::span<const double> coefs)
{
    const int n = static_cast<int>(coefs.size()) - 1;
    const int lead = std::ilogb(coefs[0]);
    int k = 0;
    bool first = true;
    for (int i = 1; i <= n; ++i)
        if (coefs[i] != 0) {
            const int ratio = std::ilogb(coefs[i]) - lead;
            const int ki = (ratio >= 0 ? ratio + i - 1 : ratio) / i;  // rounded up for a positive ratio
            k = first ? ki : std::max(k, ki);
            first = false;
        }
    int top = std::numeric_limits<int>::min();
    for (int i = 0; i <= n; ++i)
        if (coefs[i] != 0)
            top = std::max(top, std::ilogb(coefs[i]) + (n - i) * k);
    Scaled out;
    out.k = k;
    for (int i = 0; i <= n; ++i)
        out.c[i] = std::ldexp(coefs[i], (n - i) * k - top);
    return out;
}

// b² - 4ac with the rounding of both products taken back (fused multiply-add), so that the
// sign and the size of a small discriminant are right.
double discriminant(double a, double b, double c)
{
    const double bb = b * b;
    const double ac4 = 4 * a * c;
    const double bbErr = std::fma(b, b, -bb);
    const double ac4Err = std::fma(4 * a, c, -ac4);
    return (bb - ac4) + (bbErr - ac4Err);
}

// A discriminant no larger than the rounding of the coefficients makes (decimal 0.2 and 0.01
// of y² - 0.2 y + 0.01 are not exact in binary; nor is a quotient of a cubic) is that of a
// double root: taken as 0.
double settledDiscriminant(double a, double b, double c)
{
    const double disc = discriminant(a, b, c);
    const double noise = 8 * std::numeric_limits<double>::epsilon() * (b * b + 4 * std::abs(a * c));
    return std::abs(disc) <= noise ? 0.0 : disc;
}

// The real roots of a y² + b y + c (a != 0, discriminant `disc` >= 0) in the order
// (-b + √Δ) / 2a, (-b - √Δ) / 2a: the root of larger magnitude from -(b + sign(b) √Δ) / 2,
// which adds numbers of one sign, the other as c / (a y1).
std::array<double, 2> quadraticRoots(double a, double b, double c, double disc)
{
    if (disc == 0)
        return {-b / (2 * a), -b / (2 * a)};
    const double r = -(b + std::copysign(std::sqrt(disc), b)) / 2;
    const double big = r / a;
    const double small = c / r;
    // r / a is the "-" root when b >= 0, the "+" root when b < 0.
    return std::signbit(b) ? std::array<double, 2>{big, small} : std::array<double, 2>{small, big};
}

void solveQuadratic(std::vector<EquationRoot>& roots, double a, double b, double c)
{
    if (a == 0) {
        if (b != 0)
            addReal(roots, -c / b);
        return;
    }
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return;
    const Scaled s = scaled(std::array<double, 3>{a, b, c});
    const double sa = s.c[0], sb = s.c[1], sc = s.c[2];
    const double delta = settledDiscriminant(sa, sb, sc);
    if (delta >= 0) {
        for (const double y : quadraticRoots(sa, sb, sc, delta))
            addReal(roots, std::ldexp(y, s.k));
        return;
    }
    const double re = platform::roundHalfEven(std::ldexp(-sb / (2 * sa), s.k), 8);
    const double im = platform::roundHalfEven(std::ldexp(std::sqrt(-delta) / (2 * sa), s.k), 8);
    if (!std::isfinite(re) || !std::isfinite(im))
        return;
    roots.push_back({re, im, true});
    roots.push_back({re, -im, true});
}

// The value and derivative of a y³ + b y² + c y + d at y, and the quotient a y² + b1 y + c2
// of its division by (Y - y).
struct CubicAt {
    double value, slope, b1, c2;
};

CubicAt cubicAt(const std::array<double, 4>& p, double y)
{
    const double q0 = p[0] * y;
    const double b1 = q0 + p[1];
    const double c2 = b1 * y + p[2];
    return {c2 * y + p[3], (q0 + b1) * y + c2, b1, c2};
}

// One real root of the cubic by Newton's method from a start on the far side of it, whence the
// steps close in from one side only and stop when they turn back (after W. Kahan); with the
// quadratic a y² + b1 y + c2 that holds the two other roots.
struct CubicSplit {
    double root, b1, c2;
};

CubicSplit splitCubic(const std::array<double, 4>& p)
{
    const double a = p[0], b = p[1], c = p[2], d = p[3];
    if (d == 0)
        return {0, b, c};
    double y = -(b / a) / 3;
    CubicAt at = cubicAt(p, y);
    double t = at.value / a;
    double r = std::cbrt(std::abs(t));
    const double side = t < 0 ? -1.0 : 1.0;
    t = -at.slope / a;
    if (t > 0)
        r = 1.324718 * std::max(r, std::sqrt(t));
    double next = y - side * r;
    if (next == y)
        return {y, at.b1, at.c2};
    int steps = 0;
    do {
        y = next;
        at = cubicAt(p, y);
        next = at.slope == 0 ? y : y - (at.value / at.slope) / 1.000000000000001;
    } while (side * next > side * y && ++steps < 200);
    if (std::abs(a) * y * y > std::abs(d / y)) {
        // The quotient from the constant end: fewer roundings when y is large.
        const double c2 = -d / y;
        return {y, (c2 - c) / y, c2};
    }
    return {y, at.b1, at.c2};
}

// A Newton step or two on a root of the deflated quadratic, kept while it brings the cubic
// closer to 0.
double polish(const std::array<double, 4>& p, double y)
{
    for (int step = 0; step < 3; ++step) {
        const CubicAt at = cubicAt(p, y);
        if (at.value == 0 || at.slope == 0)
            break;
        const double next = y - at.value / at.slope;
        if (!(std::abs(cubicAt(p, next).value) < std::abs(at.value)))
            break;
        y = next;
    }
    return y;
}

// Listing order as the closed forms give it: one real root; a double root and then the simple
// one; three roots as 2r cos θ, 2r cos(θ + 2π/3), 2r cos(θ + 4π/3) give them, the largest,
// the smallest and the middle one.
void solveCubic(std::vector<EquationRoot>& roots, double a, double b, double c, double d)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        return;
    const Scaled s = scaled(std::array<double, 4>{a, b, c, d});
    const auto& poly = s.c;
    const CubicSplit split = splitCubic(poly);
    const auto add = [&](double y) { addReal(roots, std::ldexp(y, s.k)); };

    // t³ + p t + q with p = 0 has a single real root (p of the scaled cubic: 0 just when the
    // cubic's own is, and it cannot overflow).
    const double p = poly[2] / poly[0] - poly[1] * poly[1] / (3 * poly[0] * poly[0]);
    if (p == 0) {
        add(split.root);
        return;
    }
    if (poly[2] == 0 && poly[3] == 0) {
        // x² (a x + b): the double root 0, then the other.
        add(0);
        add(-poly[1] / poly[0]);
        return;
    }
    const double delta = settledDiscriminant(poly[0], split.b1, split.c2);
    if (delta < 0) {
        add(split.root);
        return;
    }
    if (delta == 0) {
        add(-split.b1 / (2 * poly[0]));
        add(split.root);
        return;
    }
    std::array<double, 3> y{split.root, 0, 0};
    const auto pair = quadraticRoots(poly[0], split.b1, split.c2, delta);
    y[1] = polish(poly, pair[0]);
    y[2] = polish(poly, pair[1]);
    std::sort(y.begin(), y.end(), std::greater<>());
    add(y[0]);
    add(y[2]);
    add(y[1]);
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
    return mathlib::cplx_texte(mathlib::make_complexe(root.re, root.im), decimalSep, mathlib::ComplexStyle::Joined);
}

}  // namespace calculator
