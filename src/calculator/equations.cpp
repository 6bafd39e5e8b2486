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
// The scaled coefficients are held in T: double, or long double where double's exponents do
// not reach (coefficients 1E200 apart).
template <class T>
struct Scaled {
    std::array<T, 4> c{};  // leading coefficient first
    int k = 0;             // x = 2^k y
};

template <class T = double>
Scaled<T> scaled(std::span<const double> coefs)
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
    Scaled<T> out;
    out.k = k;
    for (int i = 0; i <= n; ++i)
        out.c[i] = std::ldexp(static_cast<T>(coefs[i]), (n - i) * k - top);
    return out;
}

// True when scaling lost a coefficient: it fell below the smallest normal double.
bool lostInScaling(std::span<const double> coefs, const Scaled<double>& s)
{
    for (std::size_t i = 0; i < coefs.size(); ++i)
        if (coefs[i] != 0 && std::abs(s.c[i]) < std::numeric_limits<double>::min())
            return true;
    return false;
}

// b² - 4ac with the rounding of both products taken back (fused multiply-add), so that the
// sign and the size of a small discriminant are right.
template <class T>
T discriminant(T a, T b, T c)
{
    const T bb = b * b;
    const T ac4 = 4 * a * c;
    const T bbErr = std::fma(b, b, -bb);
    const T ac4Err = std::fma(4 * a, c, -ac4);
    return (bb - ac4) + (bbErr - ac4Err);
}

// A discriminant no larger than the rounding of the coefficients makes (decimal 0.2 and 0.01
// of y² - 0.2 y + 0.01 are not exact in binary; nor is a quotient of a cubic) is that of a
// double root: taken as 0.
template <class T>
T settledDiscriminant(T a, T b, T c)
{
    const T disc = discriminant(a, b, c);
    const T noise = 8 * std::numeric_limits<double>::epsilon() * (b * b + 4 * std::abs(a * c));
    return std::abs(disc) <= noise ? T(0) : disc;
}

// The real roots of a y² + b y + c (a != 0, discriminant `disc` >= 0) in the order
// (-b + √Δ) / 2a, (-b - √Δ) / 2a: the root of larger magnitude from -(b + sign(b) √Δ) / 2,
// which adds numbers of one sign, the other as c / (a y1).
template <class T>
std::array<T, 2> quadraticRoots(T a, T b, T c, T disc)
{
    if (disc == 0)
        return {-b / (2 * a), -b / (2 * a)};
    const T r = -(b + std::copysign(std::sqrt(disc), b)) / 2;
    const T big = r / a;
    const T small = c / r;
    // r / a is the "-" root when b >= 0, the "+" root when b < 0.
    return std::signbit(b) ? std::array<T, 2>{big, small} : std::array<T, 2>{small, big};
}

template <class T>
void solveScaledQuadratic(std::vector<EquationRoot>& roots, const Scaled<T>& s)
{
    const T sa = s.c[0], sb = s.c[1], sc = s.c[2];
    const T delta = settledDiscriminant(sa, sb, sc);
    if (delta >= 0) {
        for (const T y : quadraticRoots(sa, sb, sc, delta))
            addReal(roots, static_cast<double>(std::ldexp(y, s.k)));
        return;
    }
    const double re = platform::roundHalfEven(static_cast<double>(std::ldexp(-sb / (2 * sa), s.k)), 8);
    const double im = platform::roundHalfEven(static_cast<double>(std::ldexp(std::sqrt(-delta) / (2 * sa), s.k)), 8);
    if (!std::isfinite(re) || !std::isfinite(im))
        return;
    roots.push_back({re, im, true});
    roots.push_back({re, -im, true});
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
    const std::array<double, 3> coefs{a, b, c};
    const Scaled<double> s = scaled(coefs);
    // Coefficients so far apart that scaling took one below the doubles (1E-300 x² + x +
    // 1E-300, whose small root came out 0): the same steps in long double.
    if (lostInScaling(coefs, s))
        solveScaledQuadratic(roots, scaled<long double>(coefs));
    else
        solveScaledQuadratic(roots, s);
}

// The value and derivative of a y³ + b y² + c y + d at y, and the quotient a y² + b1 y + c2
// of its division by (Y - y).
template <class T>
struct CubicAt {
    T value, slope, b1, c2;
};

template <class T>
CubicAt<T> cubicAt(const std::array<T, 4>& p, T y)
{
    const T q0 = p[0] * y;
    const T b1 = q0 + p[1];
    const T c2 = b1 * y + p[2];
    return {c2 * y + p[3], (q0 + b1) * y + c2, b1, c2};
}

// One real root of the cubic by Newton's method from a start on the far side of it, whence the
// steps close in from one side only and stop when they turn back (after W. Kahan); with the
// quadratic a y² + b1 y + c2 that holds the two other roots.
template <class T>
struct CubicSplit {
    T root, b1, c2;
};

template <class T>
CubicSplit<T> splitCubic(const std::array<T, 4>& p)
{
    const T a = p[0], b = p[1], c = p[2], d = p[3];
    if (d == 0)
        return {0, b, c};
    T y = -(b / a) / 3;
    CubicAt<T> at = cubicAt(p, y);
    T t = at.value / a;
    T r = std::cbrt(std::abs(t));
    const T side = t < 0 ? -1 : 1;
    t = -at.slope / a;
    if (t > 0)
        r = T(1.324718) * std::max(r, std::sqrt(t));
    T next = y - side * r;
    if (next == y)
        return {y, at.b1, at.c2};
    int steps = 0;
    do {
        y = next;
        at = cubicAt(p, y);
        next = at.slope == 0 ? y : y - (at.value / at.slope) / T(1.000000000000001);
    } while (side * next > side * y && ++steps < 200);
    if (std::abs(a) * y * y > std::abs(d / y)) {
        // The quotient from the constant end: fewer roundings when y is large.
        const T c2 = -d / y;
        return {y, (c2 - c) / y, c2};
    }
    return {y, at.b1, at.c2};
}

// A Newton step or two on a root of the deflated quadratic, kept while it brings the cubic
// closer to 0.
template <class T>
T polish(const std::array<T, 4>& p, T y)
{
    for (int step = 0; step < 3; ++step) {
        const CubicAt<T> at = cubicAt(p, y);
        if (at.value == 0 || at.slope == 0)
            break;
        const T next = y - at.value / at.slope;
        if (!(std::abs(cubicAt(p, next).value) < std::abs(at.value)))
            break;
        y = next;
    }
    return y;
}

// Listing order as the closed forms give it: one real root; a double root and then the simple
// one; three roots as 2r cos θ, 2r cos(θ + 2π/3), 2r cos(θ + 4π/3) give them, the largest,
// the smallest and the middle one.
template <class T>
void solveScaledCubic(std::vector<EquationRoot>& roots, const Scaled<T>& s)
{
    const auto& poly = s.c;
    const CubicSplit<T> split = splitCubic(poly);
    const auto add = [&](T y) { addReal(roots, static_cast<double>(std::ldexp(y, s.k))); };

    // t³ + p t + q with p = 0 has a single real root (p of the scaled cubic: 0 just when the
    // cubic's own is, and it cannot overflow).
    const T p = poly[2] / poly[0] - poly[1] * poly[1] / (3 * poly[0] * poly[0]);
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
    const T delta = settledDiscriminant(poly[0], split.b1, split.c2);
    if (delta < 0) {
        add(split.root);
        return;
    }
    if (delta == 0) {
        add(-split.b1 / (2 * poly[0]));
        add(split.root);
        return;
    }
    std::array<T, 3> y{split.root, 0, 0};
    const auto pair = quadraticRoots(poly[0], split.b1, split.c2, delta);
    y[1] = polish(poly, pair[0]);
    y[2] = polish(poly, pair[1]);
    std::sort(y.begin(), y.end(), std::greater<>());
    add(y[0]);
    add(y[2]);
    add(y[1]);
}

void solveCubic(std::vector<EquationRoot>& roots, double a, double b, double c, double d)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        return;
    const std::array<double, 4> coefs{a, b, c, d};
    const Scaled<double> s = scaled(coefs);
    // Coefficients so far apart that scaling took one below the doubles (x³ + 1E110 x² + x + 1,
    // listed with roots 0 and -1E-110): the same steps in long double, whose exponents reach.
    if (lostInScaling(coefs, s))
        solveScaledCubic(roots, scaled<long double>(coefs));
    else
        solveScaledCubic(roots, s);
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
