/*
 * Holds the 56 remarkable plane curves as two parallel tables: kCurves gives each entry's name,
 * parameter flags and captions, and kFormulas gives, at the same index, a pair of coordinate
 * functions built from the NaN-carrying steps, so a failed division, root, logarithm or power ends
 * as NaN. curve_point evaluates one entry at one t and writes only finite results, leaving a
 * failed coordinate with whatever the caller held. trace_curve calls it 4001 times with the same x
 * and y, so each failure repeats the last good value. It pairs each point with a ramp colour that
 * depends only on i, and with a single-precision drawn position.
 */
#include "viewer3d/remarkable_curves.h"

#include <cmath>

#include "mathlib/trigo.h"
#include "viewer3d/real_steps.h"
#include "viewer3d/scene.h"

namespace viewer3d {

namespace {

using mathlib::kPi;
using namespace steps;

// Index k is entry k + 1, and kFormulas must keep the same order row for row: curve_entry returns
// positions in this array, and curve_point uses that number to index kFormulas. The offersA and
// offersN flags are only data here; each formula receives a and n whatever its flags say.
constexpr RemarkableCurve kCurves[] = {
    {"Astroid", false, false, "X = Cos(t) ^ 3", "Y = Sin(t) ^ 3"},
    {"Cardioid", false, false, "X = Cos(t) * (1 + Cos(t))", "Y = Sin(t) * (1 + Cos(t))"},
    {"Catenary", false, false, "X = t", "Y = HCos(t) - 1"},
    {"Cayley's Sextic", false, false, "X = Cos(t) * (Cos(t / 3) ^ 3)", "Y = Sin(t) * (Cos(t / 3) ^ 3)"},
    {"Circle", false, false, "X = Cos(t)", "Y = Sin(t)"},
    {"Cissoid of Diocles", false, false, "X = Cos(t) * Tan(t) * Sin(t)", "Y = Sin(t) * Tan(t) * Sin(t)"},
    {"Cochleoid", false, false, "X = Cos(t) * Sin(t) / t", "Y = (Sin(t) ^ 2) / t"},
    {"Conchoid of Sluze", true, false, "X = Cos(t) * (-1 / Cos(t) + a * Cos(t))", "Y = Sin(t) * (-1 / Cos(t) + a * Cos(t))"},
    {"Conchoid", false, false, "X = Cos(t) * (1 + (1 / Cos(t)))", "Y = Sin(t) * (1 + (1 / Cos(t)))"},
    {"Cycloid", true, false, "X = t - a * Sin(t)", "Y = 1 - a * Cos(t)"},
    {"Devil's Curve", false, false, "X = Cos(t) * Sqr((25 - 24 * (Tan(t) ^ 2)) / (1 - (Tan(t) ^ 2)))",
     "Y = Sin(t) * Sqr((25 - 24 * (Tan(t) ^ 2)) / (1 - (Tan(t) ^ 2)))"},
    {"Double Folium", false, false, "X = Cos(t) * Cos(t) * (Sin(t) ^ 2)", "Y = Sin(t) * Cos(t) * (Sin(t) ^ 2)"},
    {"Eight Curve", false, false, "X = Cos(t) * Sqr(Cos(2 * t)) / (Cos(t) ^ 2)", "Y = Sin(t) * Sqr(Cos(2 * t)) / (Cos(t) ^ 2)"},
    {"Ellipse", false, false, "X = Cos(t)", "Y = Sin(t)"},
    {"Epicycloid", false, true, "X = n * Cos(t) - Cos(n * t)", "Y = n * Sin(t) - Sin(n * t)"},
    {"Epitrochoid", true, true, "X = Cos(t) - a * Cos(n * t)", "Y = Sin(t) - a * Sin(n * t)"},
    {"Equiangular Spiral", true, false, "X = Cos(t) * Exp(t / Tan(a))", "Y = Sin(t) * Exp(t / Tan(a))"},
    {"Fermat's Spiral", false, false, "X = Cos(t) * Sqr(Abs(t)) * Sgn(t)", "Y = Sin(t) * Sqr(Abs(t))"},
    {"Folium of Descartes", false, false, "X = t / (1 + (t ^ 3))", "Y = (t ^ 2) / (1 + (t ^ 3))"},
    {"Folium", false, true, "X = Cos(t) * (-Cos(t) + n * Cos(t) * (Sin(t) ^ 2))", "Y = Sin(t) * (-Cos(t) + n * Cos(t) * (Sin(t) ^ 2))"},
    {"Freeth's Nephroid", false, false, "X = Cos(t) * (1 + 2 * Sin(t / 2))", "Y = Sin(t) * (1 + 2 * Sin(t / 2))"},
    {"Frequency Curve", false, false, "X = t", "Y = Exp(-(t ^ 2) / 2)"},
    {"Hyperbola", false, false, "X = 1 / Cos(t)", "Y = Tan(t)"},
    {"Hyperbolic Spiral", false, false, "X = Cos(t) / t", "Y = Sin(t) / t"},
    {"Hypocycloid", false, true, "X = Cos(t) + Cos(n * t)", "Y = Sin(t) - Sin(n * t)"},
    {"Hypotrochoid", true, true, "X = Cos(t) + a * Cos(n * t)", "Y = Sin(t) - a * Sin(n * t)"},
    {"Involute of a Circle", false, false, "X = Cos(t) + t * Sin(t)", "Y = Sin(t) - t * Cos(t)"},
    {"Kampyle of Eudoxus", false, false, "X = 1 / Cos(t)", "Y = Sin(t) / (Cos(t) ^ 2)"},
    {"Kappa Curve", false, false, "X = Cos(t) / Tan(t)", "Y = Cos(t)"},
    {"Lame Curves", true, false, "X = ((Cos(t) ^ 2) ^ (1 / a)) * Sgn(Cos(t))", "Y = ((Sin(t) ^ 2) ^ (1 / a)) * Sgn(Sin(t))"},
    {"Lemniscate of Bernoulli", false, false, "X = Cos(t) * Sqr(Cos(2 * t))", "Y = Sin(t) * Sqr(Cos(2 * t))"},
    {"Limacon of Pascal", true, false, "X = Cos(t) * (a + Cos(t)) / (1 + a)", "Y = Sin(t) * (a + Cos(t)) / (1 + a)"},
    {"Lissajous Curves", true, true, "X = Sin(n * t + a)", "Y = Sin(t)"},
    {"Lituus", false, false, "X = Cos(t) / Sqr(Abs(t)) * Sgn(t)", "Y = Sin(t) / Sqr(Abs(t))"},
    {"Neile's Semi-cubical Parabola", false, false, "X = t", "Y = t ^ (2 / 3)"},
    {"Nephroid", false, false, "X = 3 * Cos(t) - Cos(3 * t)", "Y = 3 * Sin(t) - Sin(3 * t)"},
    {"Parabola", false, false, "X = t", "Y = t * t"},
    {"Pear-shaped Quartic", false, false, "X = Abs(t)", "Y = t * Sqr(-(t ^ 2) + Abs(t))"},
    {"Plateau Curves", true, false, "X = Sin((a + 2) * t) / Sin(a * t)", "Y = Sin((a + 1) * t) * Sin(t) / Sin(a * t)"},
    {"Pursuit Curve", false, false, "X = t", "Y = t * t - Log(t)"},
    {"Quadratrix of Hippias", false, false, "X = t", "Y = t / Tan(t)"},
    {"Rhodonea Curves", false, true, "X = Cos(t) * Sin(n * t)", "Y = Sin(t) * Sin(n * t)"},
    {"Right Strophoid", false, false, "X = Cos(2 * t)", "Y = Cos(2 * t) * Tan(t)"},
    {"Serpentine", false, false, "X = t", "Y = t / (t * t + 1)"},
    {"Sinusoidal Spirals", false, true, "X = Cos(t) * (Cos(n * t) ^ (1 / n))", "Y = Sin(t) * (Cos(n * t) ^ (1 / n))"},
    {"Spiral of Archimedes", false, false, "X = t * Cos(t)", "Y = t * Sin(t)"},
    {"Straight Line", false, false, "X = t", "Y = 1 - t"},
    {"Talbot's Curve", true, false, "X = (1 + a * (Sin(t) ^ 2)) * Cos(t) / Sqr(a)", "Y = (1 - a * (Sin(t) ^ 2)) * Sin(t) / Sqr(a)"},
    {"Tractrix", false, false, "X = 1 / HCos(t)", "Y = t - HTan(t)"},
    {"Tricuspoid", false, false, "X = 2 * Cos(t) + Cos(2 * t)", "Y = 2 * Sin(t) - Sin(2 * t)"},
    {"Trident of Newton", false, false, "X = t", "Y = t * t + t + 1 / t"},
    {"Trifolium", false, false, "X = Cos(t) * (-Cos(t) + 4 * Cos(t) * (Sin(t) ^ 2))", "Y = Sin(t) * (-Cos(t) + 4 * Cos(t) * (Sin(t) ^ 2))"},
    {"Trisectrix of Maclaurin", false, false, "X = Cos(t) * Sin(3 * t) / Sin(2 * t)", "Y = Sin(t) * Sin(3 * t) / Sin(2 * t)"},
    {"Tschirnhaus' Cubic", false, false, "X = Abs(t)", "Y = t * Sqr((Abs(t) - 2 + 1 / Abs(t)) / 3)"},
    {"Watt's Curve", true, false,
     "X = Cos(t) * Sqr(1 - (Sin(t) + (Abs(t - 2 * pi) / (t - 2 * pi)) * Sqr(a - (Cos(t) ^ 2))) ^ 2)",
     "Y = Sin(t) * Sqr(1 - (Sin(t) + (Abs(t - 2 * pi) / (t - 2 * pi)) * Sqr(a - (Cos(t) ^ 2))) ^ 2)"},
    {"Witch of Agnesi", false, false, "X = t", "Y = 1 / (t * t + 1)"},
};
// Adding a curve here without raising kCurveCount in the header, or the reverse, stops
// compilation.
static_assert(std::size(kCurves) == kCurveCount);

using Coordinate = double (*)(double t, double a, double n);
// Two plain function pointers: the capture-free lambdas of kFormulas convert to them, which lets
// that table be constexpr. Each takes t, a and n in that order, even where a formula ignores a and
// n.
struct Formulas {
    Coordinate x, y;
};

// The roots of Devil's curve and Watt's curve, as their captions write them.
double devil(double t)
{
    // tn and pw turn an overflowing tangent into NaN, so t2 is a finite square or a failure that
    // dv and sq carry on.
    const double t2 = pw(tn(t), 2);
    // Fails when 1 - t2 is zero or when the quotient is negative, which happens for t2 between 1
    // and 25/24. At t = 0 it gives sq(25 / 1) = 5, so entry 11's X there is 1 * 5 * 0.25 = 1.25.
    return sq(dv(25 - 24 * t2, 1 - t2));
}

// Called only with tau = 2 (t + pi) from entry 55, so t here spans -2 pi to 6 pi.
double watt(double t, double a)
{
    // q is the sign of t - 2 pi, +1 or -1, written as |d| / d; at t = 2 pi exactly the division by
    // zero makes q, and so the whole root, a failure.
    const double q = dv(std::fabs(t - 2 * kPi), t - 2 * kPi);
    // The inner root fails where a < Cos(t)^2 and the outer one where the squared sum exceeds 1;
    // either failure leaves the coordinate unwritten by curve_point.
    return sq(1 - pw(std::sin(t) + q * sq(a - pw(std::cos(t), 2)), 2));
}

// The traced formulas, the captions read as formulas but for entries 11, 14, 15, 25, 36, 50,
// 51 and 55.
constexpr Formulas kFormulas[] = {
    {[](double t, double, double) { return pw(std::cos(t), 3); }, [](double t, double, double) { return pw(std::sin(t), 3); }},
    {[](double t, double, double) { return std::cos(t) * (1 + std::cos(t)); },
     [](double t, double, double) { return std::sin(t) * (1 + std::cos(t)); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return hcos(t) - 1; }},
    {[](double t, double, double) { return std::cos(t) * pw(std::cos(t / 3), 3); },
     [](double t, double, double) { return std::sin(t) * pw(std::cos(t / 3), 3); }},
    {[](double t, double, double) { return std::cos(t); }, [](double t, double, double) { return std::sin(t); }},
    {[](double t, double, double) { return std::cos(t) * tn(t) * std::sin(t); },
     [](double t, double, double) { return std::sin(t) * tn(t) * std::sin(t); }},
    {[](double t, double, double) { return dv(std::cos(t) * std::sin(t), t); },
     [](double t, double, double) { return dv(pw(std::sin(t), 2), t); }},
    {[](double t, double a, double) { return std::cos(t) * (dv(-1, std::cos(t)) + a * std::cos(t)); },
     [](double t, double a, double) { return std::sin(t) * (dv(-1, std::cos(t)) + a * std::cos(t)); }},
    {[](double t, double, double) { return std::cos(t) * (1 + dv(1, std::cos(t))); },
     [](double t, double, double) { return std::sin(t) * (1 + dv(1, std::cos(t))); }},
    {[](double t, double a, double) { return t - a * std::sin(t); }, [](double t, double a, double) { return 1 - a * std::cos(t); }},
    {[](double t, double, double) { return std::cos(t) * devil(t) * 0.25; },
     [](double t, double, double) { return std::sin(t) * devil(t) * 0.25; }},
    {[](double t, double, double) { return std::cos(t) * std::cos(t) * pw(std::sin(t), 2); },
     [](double t, double, double) { return std::sin(t) * std::cos(t) * pw(std::sin(t), 2); }},
    {[](double t, double, double) { return dv(std::cos(t) * sq(std::cos(2 * t)), pw(std::cos(t), 2)); },
     [](double t, double, double) { return dv(std::sin(t) * sq(std::cos(2 * t)), pw(std::cos(t), 2)); }},
    {[](double t, double, double) { return std::cos(t); }, [](double t, double a, double) { return a * std::sin(t); }},
    {[](double t, double, double n) { return std::cos(t) - dv(std::cos(n * t), n); },
     [](double t, double, double n) { return std::sin(t) - dv(std::sin(n * t), n); }},
    {[](double t, double a, double n) { return std::cos(t) - a * std::cos(n * t); },
     [](double t, double a, double n) { return std::sin(t) - a * std::sin(n * t); }},
    {[](double t, double a, double) { return std::cos(t) * ex(dv(t, tn(a))); },
     [](double t, double a, double) { return std::sin(t) * ex(dv(t, tn(a))); }},
    {[](double t, double, double) { return std::cos(t) * sq(std::fabs(t)) * sgn(t); },
     [](double t, double, double) { return std::sin(t) * sq(std::fabs(t)); }},
    {[](double t, double, double) { return dv(t, 1 + pw(t, 3)); }, [](double t, double, double) { return dv(pw(t, 2), 1 + pw(t, 3)); }},
    {[](double t, double, double n) { return std::cos(t) * (-std::cos(t) + n * std::cos(t) * pw(std::sin(t), 2)); },
     [](double t, double, double n) { return std::sin(t) * (-std::cos(t) + n * std::cos(t) * pw(std::sin(t), 2)); }},
    {[](double t, double, double) { return std::cos(t) * (1 + 2 * std::sin(t / 2)); },
     [](double t, double, double) { return std::sin(t) * (1 + 2 * std::sin(t / 2)); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return ex(-pw(t, 2) / 2); }},
    {[](double t, double, double) { return dv(1, std::cos(t)); }, [](double t, double, double) { return tn(t); }},
    {[](double t, double, double) { return dv(std::cos(t), t); }, [](double t, double, double) { return dv(std::sin(t), t); }},
    {[](double t, double, double n) { return std::cos(t) + dv(std::cos(n * t), n); },
     [](double t, double, double n) { return std::sin(t) - dv(std::sin(n * t), n); }},
    {[](double t, double a, double n) { return std::cos(t) + a * std::cos(n * t); },
     [](double t, double a, double n) { return std::sin(t) - a * std::sin(n * t); }},
    {[](double t, double, double) { return std::cos(t) + t * std::sin(t); },
     [](double t, double, double) { return std::sin(t) - t * std::cos(t); }},
    {[](double t, double, double) { return dv(1, std::cos(t)); }, [](double t, double, double) { return dv(std::sin(t), pw(std::cos(t), 2)); }},
    {[](double t, double, double) { return dv(std::cos(t), tn(t)); }, [](double t, double, double) { return std::cos(t); }},
    {[](double t, double a, double) { return pw(pw(std::cos(t), 2), dv(1, a)) * sgn(std::cos(t)); },
     [](double t, double a, double) { return pw(pw(std::sin(t), 2), dv(1, a)) * sgn(std::sin(t)); }},
    {[](double t, double, double) { return std::cos(t) * sq(std::cos(2 * t)); },
     [](double t, double, double) { return std::sin(t) * sq(std::cos(2 * t)); }},
    {[](double t, double a, double) { return dv(std::cos(t) * (a + std::cos(t)), 1 + a); },
     [](double t, double a, double) { return dv(std::sin(t) * (a + std::cos(t)), 1 + a); }},
    {[](double t, double a, double n) { return std::sin(n * t + a); }, [](double t, double, double) { return std::sin(t); }},
    {[](double t, double, double) { return dv(std::cos(t), sq(std::fabs(t))) * sgn(t); },
     [](double t, double, double) { return dv(std::sin(t), sq(std::fabs(t))); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return pw(t, 2.0 / 3.0); }},
    {[](double t, double, double) { return (3 * std::cos(t) - std::cos(3 * t)) / 3; },
     [](double t, double, double) { return (3 * std::sin(t) - std::sin(3 * t)) / 3; }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return t * t; }},
    {[](double t, double, double) { return std::fabs(t); }, [](double t, double, double) { return t * sq(-pw(t, 2) + std::fabs(t)); }},
    {[](double t, double a, double) { return dv(std::sin((a + 2) * t), std::sin(a * t)); },
     [](double t, double a, double) { return dv(std::sin((a + 1) * t) * std::sin(t), std::sin(a * t)); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return t * t - lg(t); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return dv(t, tn(t)); }},
    {[](double t, double, double n) { return std::cos(t) * std::sin(n * t); },
     [](double t, double, double n) { return std::sin(t) * std::sin(n * t); }},
    {[](double t, double, double) { return std::cos(2 * t); }, [](double t, double, double) { return std::cos(2 * t) * tn(t); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return dv(t, t * t + 1); }},
    {[](double t, double, double n) { return std::cos(t) * pw(std::cos(n * t), dv(1, n)); },
     [](double t, double, double n) { return std::sin(t) * pw(std::cos(n * t), dv(1, n)); }},
    {[](double t, double, double) { return t * std::cos(t); }, [](double t, double, double) { return t * std::sin(t); }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return 1 - t; }},
    {[](double t, double a, double) { return dv((1 + a * pw(std::sin(t), 2)) * std::cos(t), sq(a)); },
     [](double t, double a, double) { return dv((1 - a * pw(std::sin(t), 2)) * std::sin(t), sq(a)); }},
    {[](double t, double, double) { return dv(1, hcos(t)); }, [](double t, double, double) { return t - htan(t); }},
    {[](double t, double, double) { return (2 * std::cos(t) + std::cos(2 * t)) / 2; },
     [](double t, double, double) { return (2 * std::sin(t) - std::sin(2 * t)) / 2; }},
    {[](double t, double, double) { return t * 0.5; }, [](double t, double, double) { return (t * t + t + dv(1, t)) * 0.5; }},
    {[](double t, double, double) { return std::cos(t) * (-std::cos(t) + 4 * std::cos(t) * pw(std::sin(t), 2)); },
     [](double t, double, double) { return std::sin(t) * (-std::cos(t) + 4 * std::cos(t) * pw(std::sin(t), 2)); }},
    {[](double t, double, double) { return dv(std::cos(t) * std::sin(3 * t), std::sin(2 * t)); },
     [](double t, double, double) { return dv(std::sin(t) * std::sin(3 * t), std::sin(2 * t)); }},
    {[](double t, double, double) { return std::fabs(t); },
     [](double t, double, double) { return t * sq(dv(std::fabs(t) - 2 + dv(1, std::fabs(t)), 3)); }},
    {[](double t, double a, double) {
         // tau maps the traced t range onto -2 pi to 6 pi: t = -2 pi gives -2 pi and t = 2 pi
         // gives 6 pi. t = 0 gives exactly 2 pi, where watt fails, so at i = 0 both coordinates
         // keep the previous point's values.
         const double tau = 2 * (t + kPi);
         return std::cos(tau) * watt(tau, a);
     },
     [](double t, double a, double) {
         const double tau = 2 * (t + kPi);
         return std::sin(tau) * watt(tau, a);
     }},
    {[](double t, double, double) { return t; }, [](double t, double, double) { return dv(1, t * t + 1); }},
};
// Same guard as for kCurves, so every entry number valid for kCurves also indexes a formula pair.
static_assert(std::size(kFormulas) == kCurveCount);

// Turns a ramp value into a colour channel: rounded to the nearest integer in the current rounding
// mode (ties to even by default) and capped at 255. ramp_colour passes only values that are not
// negative, so no lower bound is applied.
int channel(double v)
{
    const double r = std::nearbyint(v);
    // q tops out at 768, so q - 512 reaches 256 at i = 2000 and this cap brings it to 255.
    return r > 255 ? 255 : static_cast<int>(r);
}

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const RemarkableCurve> courbes_remarquables() { return kCurves; }

// Linear search with exact string comparison. The first matching name wins, and its 0-based index
// plus 1 is returned so that 0 can mean no match.
int curve_entry(std::string_view text)
{
    for (std::size_t i = 0; i < std::size(kCurves); ++i)
        if (kCurves[i].name == text)
            return static_cast<int>(i) + 1;
    return 0;
}

void curve_point(int entry, double t, double a, double n, double& x, double& y)
{
    // Any number outside 1..56, negatives included, writes neither coordinate, so the caller's x
    // and y stand unchanged.
    if (entry < 1 || entry > kCurveCount)
        return;
    const Formulas& f = kFormulas[entry - 1];
    // Each coordinate is tested on its own, so one can change while the other keeps its value: for
    // Pursuit Curve (entry 40) at t = -pi, X becomes -pi while Log(t) fails and Y keeps the
    // caller's value. Infinities are dropped as well as NaN.
    if (const double v = f.x(t, a, n); std::isfinite(v))
        x = v;
    if (const double v = f.y(t, a, n); std::isfinite(v))
        y = v;
}

// The ramp is quadratic in i: the black-to-red stretch covers i from -2000 to about 310, more than
// half the points, while the yellow-to-white stretch covers only about 1266 to 2000.
Rgb ramp_colour(int i)
{
    // s runs linearly from 0 at i = -2000 to 768 at i = 2000; the 768.0 keeps the division in
    // floating point.
    const double s = 768.0 * (i + 2000) / 4000;
    // q also runs 0..768 but as the square of s: i = 0 gives s = 384 and q = 192, so the colour is
    // (192, 0, 0).
    const double q = s * s / 768;
    // q below 256 raises red from black, q from 256 to 512 raises green with red full, and q from
    // 512 on raises blue towards white.
    if (q < 256)
        return {channel(q), 0, 0};
    if (q < 512)
        return {255, channel(q - 256), 0};
    return {255, 255, channel(q - 512)};
}

// Points are produced in increasing i, and a failing coordinate repeats the one from the previous
// i, so the order of evaluation is part of the result.
std::vector<TracedPoint> trace_curve(int entry, double a, double n, float sx, double sy)
{
    std::vector<TracedPoint> out;
    // -2000..2000 inclusive is 4001 points, so the vector never reallocates.
    out.reserve(4001);
    // Declared outside the loop so that a coordinate curve_point leaves unwritten keeps the
    // previous point's value; a coordinate that fails from the first point on stays 0.
    double x = 0, y = 0;
    for (int i = -2000; i <= 2000; ++i) {
        // Steps of pi / 1000: i = -2000 gives -2 pi, i = 0 gives exactly 0 and i = 2000 gives 2
        // pi, so a curve that divides by t, such as entry 24, fails at i = 0.
        const double t = 2 * kPi * i / 2000;
        curve_point(entry, t, a, n, x, y);
        // drawX and drawY start at 0, and drawn starts at false, until the conversion below fills
        // them.
        TracedPoint p{i, t, x, y, 0, 0, ramp_colour(i), false};
        // The scaled place is computed in double, with sx widened, before toSingle converts it.
        // Because && short-circuits, drawY is left at 0 whenever the X conversion reports failure,
        // and drawn takes the combined result.
        p.drawn = toSingle(x * sx, p.drawX) && toSingle(y * sy, p.drawY);
        out.push_back(p);
    }
    return out;
}

}  // namespace viewer3d
