/*
 * Evaluates the 47 listed functions with optional arithmetic. Each helper below returns empty as
 * soon as an input is empty or its own step fails, so one failing step empties a whole formula.
 * composed_value picks the formula by list position, and frv turns an empty result into 0.
 * composed_surface wraps two such functions into a grid evaluator that keeps no state, so its
 * points can be evaluated in any order.
 */
#include "viewer3d/composed_functions.h"

#include <cmath>

#include "mathlib/trigo.h"
#include "platform/arith.h"

namespace viewer3d {

namespace {

using namespace mathlib;
using platform::finite;
using R = std::optional<double>;

// Order matters here. Name k is drawn by case k + 1 of composed_value, so moving a name without
// moving its case mislabels the functions that follow it.
constexpr std::string_view kNames[kComposedFunctionCount] = {
    "Sin", "Cos", "Tan", "Sec", "Cosec", "Cotan", "Sqr", "Log", "Exp", "ArcSin", "ArcSec", "ArcCos",
    "Arccosec", "Atn", "Arccotan", "HSin", "HCos", "HTan", "HSec", "HCotan", "HCosec", "HArcSin",
    "HArcCos", "HArcTan", "HArcSec", "HArcCotan", "HArcCosec", "Astroid", "Catenary", "Circle",
    "Ellipse", "Frequency Curve", "Hyperbola", "Kampyle of Eudoxus", "Kappa Curve", "Lissajous Curves",
    "Neile's Semi-cubical Parabola", "Parabola", "Pear-shaped Quartic", "Pursuit Curve",
    "Quadratrix of Hippias", "Right Strophoid", "Serpentine", "Straight Line", "Trident of Newton",
    "Tschirnhaus' Cubic", "Witch of Agnesi",
};

R div(R a, R b)
{
    // The zero divisor is refused before dividing, so 1/0 gives empty rather than an infinity.
    // Cases 33, 34, 45 and 46 reach that at t = 0.
    if (!a || !b || *b == 0)
        return std::nullopt;
    return finite(*a / *b);
}
R mul(R a, R b) { return a && b ? finite(*a * *b) : std::nullopt; }
R sqrtOf(R x) { return x && *x >= 0 ? R(std::sqrt(*x)) : std::nullopt; }
R logOf(R x) { return x && *x > 0 ? R(std::log(*x)) : std::nullopt; }
R pw(R a, double e)
{
    // Fractional powers of negatives are refused even where a real root exists: pw(-8, 1/3) is
    // empty, since 1/3 differs from floor(1/3) = 0. So case 37 (t^(2/3)) is empty for every t < 0,
    // and frv draws those points as 0. Zero to a negative power is refused too.
    if (!a || (*a < 0 && e != std::floor(e)) || (*a == 0 && e < 0))
        return std::nullopt;
    return finite(std::pow(*a, e));
}
template <class F>
R map(R x, F f)
{
    return x ? finite(f(*x)) : std::nullopt;
}

}  // namespace

std::span<const std::string_view> composed_function_names() { return kNames; }

R composed_value(int index, double t, double tx)
{
    // The shift makes the case numbers the 1-based list positions. Index -1, used for no entry,
    // lands on case 0 and so on the default, which is empty.
    switch (index + 1) {
    case 1: return std::sin(t);
    case 2: return std::cos(t);
    case 3: return finite(std::tan(t));
    case 4: return sec(t);
    case 5: return cosec(t);
    case 6: return cotan(t);
    case 7: return sqrtOf(finite(t + tx));
    case 8: return logOf(finite(t + tx));
    case 9: return finite(std::exp(t));
    case 10: return arcsin(t);
    case 11: return arcsec(t);
    case 12: return arccos(t);
    case 13: return arccosec(t);
    case 14: return std::atan(t);
    case 15: return arccotan(t);
    case 16: return hsin(t);
    case 17: return hcos(t);
    case 18: return htan(t);
    case 19: return hsec(t);
    case 20: return hcotan(t);
    case 21: return hcosec(t);
    case 22: return harcsin(t);
    case 23: return harccos(t);
    case 24: return harctan(t);
    case 25: return harcsec(t);
    case 26: return harccotan(t);
    case 27: return harccosec(t);
    case 28:  // Astroid: the cube root is taken of the arc cosine
        return pw(map(pw(arccos(t), 1.0 / 3.0), [](double a) { return std::sin(a); }), 3);
    case 29: return map(hcos(t), [](double c) { return c - 1; });
    case 30: return map(arccos(t), [](double a) { return std::sin(a); });
    case 31: return map(arccos(t), [](double a) { return 2 * std::sin(a); });
    case 32: return finite(std::exp(-t * t / 2));
    case 33: {
        const R inv = div(1.0, t);
        const R a = inv ? arccos(*inv) : std::nullopt;
        return a ? finite(std::tan(*a)) : std::nullopt;
    }
    case 34: {
        const R inv = div(1.0, t);
        const R a = inv ? arccos(*inv) : std::nullopt;
        if (!a)
            return std::nullopt;
        return div(std::sin(*a), pw(std::cos(*a), 2));
    }
    case 35: return div(t, map(arccos(t), [](double a) { return std::tan(a); }));
    case 36: return map(arcsin(t), [](double a) { return std::sin(2 * a + 3); });
    case 37: return pw(t, 2.0 / 3.0);
    case 38: return finite(t * t);
    // This is empty for |t| > 1, where |t| - t² < 0. For t = 0.5 it gives 0.5 · sqrt(0.25) = 0.25.
    case 39: return mul(t, sqrtOf(std::fabs(t) - t * t));
    case 40: {
        const R l = logOf(t);
        return l ? finite(t * t - *l) : std::nullopt;
    }
    // At t = 0, tan 0 = 0 makes the quotient empty.
    case 41: return div(t, finite(std::tan(t)));
    case 42: return mul(t, map(arccos(t), [](double a) { return std::tan(a / 2); }));
    case 43: return div(t, t * t + 1);
    case 44: return 1 - t;
    case 45: {
        const R inv = div(1.0, t);
        return inv ? finite(t * t + t + *inv) : std::nullopt;
    }
    case 46: {
        // For t = 2: inv = 0.5, (2 - 2 + 0.5)/3 = 1/6, and 2 · sqrt(1/6) ≈ 0.816. At t = 0 the
        // result is empty through inv.
        const R inv = div(1.0, std::fabs(t));
        return inv ? mul(t, sqrtOf((std::fabs(t) - 2 + *inv) / 3)) : std::nullopt;
    }
    case 47: return div(1.0, t * t + 1);
    default: return std::nullopt;
    }
}

// An empty value becomes 0, so where a function fails the surface point sits at 0 in that
// coordinate instead of being skipped.
double frv(int index, double t, double tx) { return composed_value(index, t, tx).value_or(0.0); }

GridEvaluator composed_surface(int f, int g, double tx)
{
    // f, g and tx are captured by value. For v = 0 the point is X = 0, Y = g(u), since sin 0 = 0
    // and cos 0 = 1.
    return [f, g, tx](double u, double v, GridPoint& p) {
        p.x = frv(f, u, tx) * std::sin(v);
        p.y = frv(g, u, tx) * std::cos(v);
        p.z = v;
    };
}

}  // namespace viewer3d
