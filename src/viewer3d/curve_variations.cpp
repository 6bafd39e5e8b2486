/*
 * Holds 56 rows, each pairing two caption texts with the two-parameter formulas that are actually
 * drawn; the formula may differ from its caption. variation_captions returns a row's texts, and
 * variation_range_label builds the range text in units of π. VariationEvaluator evaluates its row
 * at each grid point (u, v). It keeps the last finite X and Y, so a formula that blows up repeats
 * the previous coordinate. The point is scaled by 0.8, with Z taken from v itself or set to 0 when
 * flat.
 */
#include "viewer3d/curve_variations.h"

#include <cmath>
#include <iterator>

#include "mathlib/trigo.h"
#include "platform/numtext.h"
#include "viewer3d/real_steps.h"

namespace viewer3d {

namespace {

using mathlib::kPi;
using namespace steps;
using std::cos;
using std::fabs;
using std::sin;

using Coordinate = double (*)(double u, double v);
// The captions are only shown text. The two pointers are what gets drawn.
struct Row {
    std::string_view xCaption, yCaption;
    Coordinate x, y;
};

double cube(double w) { return pw(w, 3); }

// Row 55 uses this for both coordinates. Worked at u = 0, v = 0: cos²u = 1, so the inner root is
// sq(1 + 0 - 1) = 0, the squared term is (sin 0 + q · 0)² = 0, and the result is sq(1) = 1.
double wattRoot(double u, double v)
{
    // q is the sign of u - 2π written as a quotient. u = 0 gives |-2π| / (-2π) = -1, any u above
    // 2π gives +1, and at u = 2π the divisor is 0.
    const double q = dv(fabs(u - 2 * kPi), u - 2 * kPi);
    return sq(1 - pw(sin(u) + q * sq(1 + fabs(v) - pw(cos(u), 2)), 2));
}

// Row 11 uses this for both coordinates.
double devilRoot(double u, double v)
{
    // tan²u enters both the numerator and the divisor. At u = 0, tan 0 = 0 leaves sq(25 v), so v =
    // 1 gives 5. At u = π/4, tan²u = 1 and the divisor is 0.
    return sq(dv(v * 25 - 24 * pw(tn(u), 2), 1 - pw(tn(u), 2)));
}

// Captions, then the formulas evaluated, before the common factor 0.8; 26 rows evaluate
// something other than their captions.
const Row kRows[] = {
    {"X = v * Cos(u) ^ 3", "Y = v * Sin(u) ^ Abs(v)",
     [](double u, double v) { return v * cube(cos(u)); }, [](double u, double v) { return v * pw(sin(u), fabs(v)); }},
    {"X = Cos(u) * (v + Cos(u))", "Y = Sin(u) * (v + Cos(u))",
     [](double u, double v) { return cos(u) * (v + cos(u)); }, [](double u, double v) { return sin(u) * (v + cos(u)); }},
    {"X = v * u", "Y = HCos(CDbl((u * v))) / (v * Abs(v))",
     [](double u, double v) { return 0.5 * v * u; }, [](double u, double v) { return dv(0.5 * hcos(u * v), v * fabs(v)); }},
    {"X = Cos(v * u) * (Cos(u / 3) ^ 3)", "Y = Sin(v * u) * (Cos(u / 3) ^ 3)",
     [](double u, double v) { return 4 * cos(v * u / 2) * cube(cos(u / 3)); },
     [](double u, double v) { return 4 * sin(v * u / 2) * cube(cos(u / 3)); }},
    {"X = v * Cos(u)", "Y = v * Sin(u)", [](double u, double v) { return v * cos(u); }, [](double u, double v) { return v * sin(u); }},
    {"X = v * Sin(u) ^ Abs(v)", "Y = v * Sin(u) * Tan(u) * Sin(u)",
     [](double u, double v) { return v * pw(sin(u), fabs(v)); }, [](double u, double v) { return v * pw(sin(u), 2) * tn(u / 2); }},
    {"X = v * Cos(u) * Sin(u) / u", "Y = 2 * Sin(v) * v * (Sin(u) ^ 2) / u",
     [](double u, double v) { return dv(v * cos(u) * sin(u), u); }, [](double u, double v) { return dv(2 * sin(v) * v * pw(sin(u), 2), u); }},
    {"X = Cos(u) * (v + (v / Cos(u)))", "Y = Sin(u) * (v + (v / Cos(u)))",
     [](double u, double v) { return cos(u) * (v + dv(v, cos(u) + 1.1)) / 8; },
     [](double u, double v) { return sin(u) * (v + dv(v, cos(u) + 1.1)) / 8; }},
    {"X = Cos(u) * (-1 / Cos(u) + v * Cos(u))", "Y = Sin(u) * (-1 / Cos(u) + v * Cos(u))",
     [](double u, double v) { return cos(u) * (dv(-1, cos(u)) + v * cos(u)); },
     [](double u, double v) { return sin(u) * (dv(-1, cos(u)) + v * cos(u)); }},
    {"X = u - v * Sin(u)", "Y = 1 - v * Cos(u)",
     [](double u, double v) { return u - v * sin(u); }, [](double u, double v) { return 1 - v * cos(u); }},
    {"X = 0.25 * v * Cos(u) * Sqr((v * 25 - 24 * (Tan(u) ^ 2)) / (1 - (Tan(u) ^ 2)))",
     "Y = 0.25 * v * Sin(u) * Sqr((v * 25 - 24 * (Tan(u) ^ 2)) / (1 - (Tan(u) ^ 2)))",
     [](double u, double v) { return 0.25 * v * cos(u) * devilRoot(u, v); },
     [](double u, double v) { return 0.25 * v * sin(u) * devilRoot(u, v); }},
    {"X = 2 * Abs(v) * v * Cos(u) * Cos(u) * (Sin(u) ^ Abs(v))", "Y = v * v * Sin(u) * Cos(u) * (Sin(u) ^ Abs(v))",
     [](double u, double v) { return 2 * fabs(v) * v * cos(u) * cos(u) * pw(sin(u), fabs(v)); },
     [](double u, double v) { return v * v * sin(u) * cos(u) * pw(sin(u), fabs(v)); }},
    {"X = v * Sin(v) * Cos(u) * Sqr(Cos(2 * u)) / (Cos(u) ^ 2)", "Y = v * v * Sin(v) * Sin(u) * Sqr(Cos(2 * u)) / (Cos(u) ^ 2)",
     [](double u, double v) { return dv(v * sin(v) * cos(u) * sq(cos(2 * u)), pw(cos(u), 2)); },
     [](double u, double v) { return dv(v * v * sin(v) * sin(u) * sq(cos(2 * u)), pw(cos(u), 2)); }},
    {"X = (1 + v - Abs(v)) * Cos(u)", "Y = (1 - v - Abs(v)) * Sin(u)",
     [](double u, double v) { return (1 + v - fabs(v)) * cos(u); }, [](double u, double v) { return (1 - v - fabs(v)) * sin(u); }},
    {"X = v * Cos(u) - Cos(5 * u)", "Y = v * Sin(u) - Sin(5 * u)",
     [](double u, double v) { return v * cos(u) - cos(5 * u); }, [](double u, double v) { return v * sin(u) - sin(5 * u); }},
    {"X = Cos(u) - v * Cos(3 * u)", "Y = Sin(u) - v * Sin(3 * u)",
     [](double u, double v) { return cos(u) - v * cos(3 * u); }, [](double u, double v) { return sin(u) - v * sin(3 * u); }},
    {"X = v * Cos(u) * Exp(u / Tan(v))", "Y = v * Sin(u) * Exp(u / Tan(v))",
     [](double u, double v) { return v * cos(u / 2) * ex(dv(u, tn(v / 2))); },
     [](double u, double v) { return v * sin(u / 2) * ex(dv(u, tn(v / 2))); }},
    {"X = Sqr(v * v + 1) * Cos(v * u) * Sqr(Abs(u)) * Sgn(u) * 2 / 3", "Y = Sqr(v * v + 1) * Sin(v * u) * Sqr(Abs(u)) * 2 / 3",
     [](double u, double v) { return sq(v * v + 1) * cos(v * u / 2) * sq(fabs(u)) * sgn(u) * 2 / 3; },
     [](double u, double v) { return sq(v * v + 1) * sin(v * u / 2) * sq(fabs(u)) * 2 / 3; }},
    {"X = v * u / (1 + (u ^ 3))", "Y = v * (u ^ 2) / (1 + (u ^ 3))",
     [](double u, double v) { return dv(v * u, 1 + cube(u)); }, [](double u, double v) { return dv(0.5 * v * pw(u, 2), 1 + cube(u)); }},
    {"X = v * Cos(u) * (-Cos(u) + v * Cos(u) * (Sin(u) ^ 2))", "Y = v * Sin(u) * (-Cos(u) + v * Cos(u) * (Sin(u) ^ 2))",
     [](double u, double v) { return v * cos(u) * (-cos(u) + v * cos(u) * pw(sin(u), 2)); },
     [](double u, double v) { return v * sin(u) * (-cos(u) + v * cos(u) * pw(sin(u), 2)); }},
    {"X = v * Cos(u) * (1 + v * Sin(u / 2))", "Y = Abs(v) * Sin(u) * (1 + v * Sin(u / 2))",
     [](double u, double v) { return 0.5 * v * cos(u) * (1 + v * sin(u / 2)); },
     [](double u, double v) { return 0.5 * fabs(v) * sin(u) * (1 + v * sin(u / 2)); }},
    {"X = -v * u", "Y = v * Exp(-(((u) * v) ^ 2))",
     [](double u, double v) { return -v * u; }, [](double u, double v) { return v * ex(-pw(u * v, 2)); }},
    {"X = 1 / Cos(u)", "Y = v * Tan(u)",
     [](double u, double) { return dv(1, cos(u / 2)); }, [](double u, double v) { return v * tn(u / 2) / 5; }},
    {"X = v * Cos(v * u) / u", "Y = Abs(v) * Sin(v * u) / u",
     [](double u, double v) { return dv(4 * v * cos(v * u / 2), u + 4); }, [](double u, double v) { return dv(4 * fabs(v) * sin(v * u / 2), u + 4); }},
    {"X = v * Cos(u) + Cos(3 * u)", "Y = v * Sin(u) - Sin(3 * u)",
     [](double u, double v) { return v * cos(u) + cos(3 * u); }, [](double u, double v) { return v * sin(u) - sin(3 * u); }},
    {"X = Cos(u) + v * Cos(3 * u)", "Y = Sin(u) - v * Sin(3 * u)",
     [](double u, double v) { return cos(u) + v * cos(3 * u); }, [](double u, double v) { return sin(u) - v * sin(3 * u); }},
    {"X = v * Cos(u) + u * Sin(u)", "Y = v * Sin(u) - u * Cos(u)",
     [](double u, double v) { return v * cos(u) + u * sin(u); }, [](double u, double v) { return v * sin(u) - u * cos(u); }},
    {"X = v / Cos(u)", "Y = Sin(u) / (v * (Cos(u) ^ 2))",
     [](double u, double v) { return dv(2 * v, 2 + cos(u)); }, [](double u, double v) { return dv(4 * sin(u), 4 + v * pw(cos(u), 2)); }},
    {"X = Sin(v) * v * Cos(u) / Tan(u)", "Y = v * Cos(u)",
     [](double u, double v) { return dv(4 * v * sin(v) * cos(u), tn(u / 4) + 4); }, [](double u, double v) { return v * cos(u); }},
    {"X = v * ((Cos(u) ^ 2) ^ Abs(2.5 / v)) * Sgn(Cos(u))", "Y = v * ((Sin(u) ^ 2) ^ Abs(2.5 / v)) * Sgn(Sin(u))",
     [](double u, double v) { return v * pw(pw(cos(u), 2), fabs(dv(2.5, v))) * sgn(cos(u)); },
     [](double u, double v) { return v * pw(pw(sin(u), 2), fabs(dv(2.5, v))) * sgn(sin(u)); }},
    {"X = Sin(v) * v * v * Cos(u) * Sqr(Cos(2 * u))", "Y = Sin(v) * v * v * Sin(u) * Sqr(Cos(2 * u))",
     [](double u, double v) { return sin(v) * v * v * cos(u) * sq(cos(2 * u)); },
     [](double u, double v) { return sin(v) * v * v * sin(u) * sq(cos(2 * u)); }},
    {"X = 5 * Sgn(v) * Cos(u) * ((Abs(v) ^ 0.5) + Cos(u)) / (1 + (Abs(v) ^ 0.5))",
     "Y = 5 * Sin(u) * ((Abs(v) ^ 0.5) + Cos(u)) / (1 + (Abs(v) ^ 0.5))",
     [](double u, double v) { return dv(5 * sgn(v) * cos(u) * (pw(fabs(v), 0.5) + cos(u)), 1 + pw(fabs(v), 0.5)); },
     [](double u, double v) { return dv(5 * sin(u) * (pw(fabs(v), 0.5) + cos(u)), 1 + pw(fabs(v), 0.5)); }},
    {"X = v * Sin(((Abs(v) ^ 0.5) * u) + v)", "Y = Abs(v) * Sin(u)",
     [](double u, double v) { return v * sin(pw(fabs(v), 0.5) * u + v); }, [](double u, double v) { return fabs(v) * sin(u); }},
    {"X = v * Cos(u) / Sqr(Abs(u)) * Sgn(u)", "Y = v * Sin(u) / Sqr(Abs(u))",
     [](double u, double v) { return dv(0.5 * v * cos(u), sq(fabs(u))) * sgn(u); },
     [](double u, double v) { return dv(0.5 * v * sin(u), sq(fabs(u))); }},
    {"X = v * u", "Y = v * (u ^ (2 / 3))",
     [](double u, double v) { return v * u / 3; }, [](double u, double v) { return v * pw(u, 2.0 / 3.0) / 3; }},
    {"X = v * (v * Cos(u) - Cos(3 * u)) / 3", "Y = v * (v * Sin(u) - Sin(3 * u)) / 3",
     [](double u, double v) { return v * (v * cos(u) - cos(3 * u)) / 3; }, [](double u, double v) { return v * (v * sin(u) - sin(3 * u)) / 3; }},
    {"X = u", "Y = v * u * u", [](double u, double) { return u; }, [](double u, double v) { return v * pw(u, 2) / 10; }},
    {"X = v * Abs(u)", "Y = v * v * u * Sqr(-(u ^ 2) + Abs(v * u))",
     [](double u, double v) { return v * fabs(u) / 3; }, [](double u, double v) { return pw(v, 2) * u * sq(fabs(v * u) - pw(u, 2)) / 10; }},
    {"X = v * Sin((3 + 2) * u) / Sin(3 * u)", "Y = v * Sin((3 + 1) * u) * Sin(u) / Sin(3 * u)",
     [](double u, double v) { return dv(v * sin(5 * u / 2), sin(3 * u / 2) + 2); },
     [](double u, double v) { return dv(v * sin(2 * u) * sin(u / 2), sin(3 * u / 2) + 2); }},
    {"X = v * u", "Y = v * (u * u - Log(v * u))",
     [](double u, double v) { return 0.5 * v * u; }, [](double u, double v) { return 0.5 * v * (pw(u, 2) - lg(fabs(v * u) + 0.1)); }},
    {"X = u", "Y = u / Tan(v * u)", [](double u, double) { return u; }, [](double u, double v) { return dv(v * u, tn(u)); }},
    {"X = v * Cos(v * u) * Sin(u)", "Y = Abs(v) * Sin(v * u) * Sin(u)",
     [](double u, double v) { return v * cos(v * u / 4) * sin(u / 2); }, [](double u, double v) { return fabs(v) * sin(v * u / 4) * sin(u / 2); }},
    {"X = v * Cos(2 * u)", "Y = Sin(v) * v * Cos(2 * u) * Tan(u)",
     [](double u, double v) { return v * cos(2 * u); }, [](double u, double v) { return v * sin(v) * cos(2 * u) * tn(u / 4); }},
    {"X = Abs(v) * u * Sin(v)", "Y = v * v * u / ((u ^ 2) + 1)",
     [](double u, double v) { return fabs(v) * u * sin(v); }, [](double u, double v) { return dv(v * v * u, pw(u, 2) + 1); }},
    {"X = v * Cos(u) * (Cos(3 * u) ^ (1 / 3))", "Y = v * Sin(u) * (Cos(3 * u) ^ (1 / 3))",
     [](double u, double v) { return v * cos(u) * pw(cos(3 * u), 1.0 / 3.0); }, [](double u, double v) { return v * sin(u) * pw(cos(3 * u), 1.0 / 3.0); }},
    {"X = Sin(v / 2) * v * u * Cos(v * u) / 2", "Y = Abs(v) * u * Sin(v * u) / 2",
     [](double u, double v) { return sin(v / 4) * v * u * cos(v * u / 2) / 2; },
     [](double u, double v) { return fabs(v / 2) * u * sin(v * u / 2) / 2; }},
    {"X = v * u", "Y = 1 - u", [](double u, double v) { return v * u; }, [](double u, double) { return 1 - u; }},
    {"X = (1 + v * (Sin(u) ^ 2)) * Cos(u)", "Y = (1 - v * (Sin(u) ^ 2)) * Sin(u)",
     [](double u, double v) { return (1 + v * pw(sin(u), 2)) * cos(u); }, [](double u, double v) { return (1 - v * pw(sin(u), 2)) * sin(u); }},
    {"X = v / HCos(CDbl(u))", "Y = u - v * HTan(CDbl(u))",
     [](double u, double v) { return dv(v, hcos(u)); }, [](double u, double v) { return u - v * htan(u); }},
    {"X = (v * Cos(u) + Cos(2 * u))", "Y = (Abs(v) * Sin(u) - Sin(2 * u))",
     [](double u, double v) { return v * cos(u) + cos(2 * u); }, [](double u, double v) { return fabs(v) * sin(u) - sin(2 * u); }},
    {"X = Abs(v) * u / 2", "Y = (u * u + u + v / u)",
     [](double u, double v) { return fabs(v) * u / 4; }, [](double u, double v) { return 0.2 * (u * u + u + dv(v, u)); }},
    {"X = v * Cos(u) * (-Cos(u) + Abs(v) * Cos(u) * (Sin(u) ^ 2))", "Y = v * Sin(u) * (-Cos(u) + Abs(v) * Cos(u) * (Sin(u) ^ 2))",
     [](double u, double v) { return v * cos(u) * (-cos(u) + fabs(v) * cos(u) * pw(sin(u), 2)); },
     [](double u, double v) { return v * sin(u) * (-cos(u) + fabs(v) * cos(u) * pw(sin(u), 2)); }},
    {"X = v * Cos(u) * Sin((Sqr(Abs(v)) + 1) * u) / Sin(Sqr(Abs(v)) * u)",
     "Y = v * Sin(u) * Sin((Sqr(Abs(v)) + 1) * u) / Sin(Sqr(Abs(v)) * u)",
     [](double u, double v) { return dv(5 * v * cos(u) * sin((sq(fabs(v)) + 1) * u), sin(sq(fabs(v)) * u) + 5); },
     [](double u, double v) { return dv(5 * v * sin(u) * sin((sq(fabs(v)) + 1) * u), sin(sq(fabs(v)) * u) + 5); }},
    {"X = v * Abs(u)", "Y = v * u * Sqr(Abs((Abs(u) - v + 1 / Abs(u)) / v))",
     [](double u, double v) { return 0.5 * v * fabs(u); },
     [](double u, double v) { return 0.5 * v * u * sq(fabs(dv(fabs(u) - v + dv(1, fabs(u)), v))); }},
    {"X = 2 * v * (Cos(u) + Sin(u)) * Sqr(1 - (Sin(u) + (Abs(u - 2 * Pi) / (u - 2 * Pi)) * Sqr(1 + Abs(v) - (Cos(u) ^ 2))) ^ 2)",
     "Y = v * v * (Cos(u) - Sin(u)) * Sqr(1 - (Sin(u) + (Abs(u - 2 * Pi) / (u - 2 * Pi)) * Sqr(1 + Abs(v) - (Cos(u) ^ 2))) ^ 2)",
     [](double u, double v) { return 2 * v * (cos(u) + sin(u)) * wattRoot(u, v); },
     [](double u, double v) { return v * v * (cos(u) - sin(u)) * wattRoot(u, v); }},
    {"X = v * u", "Y = v / (u * u + v)",
     [](double u, double v) { return 0.5 * v * u; }, [](double u, double v) { return dv(3 * v, u * u + fabs(v) + 1); }},
};
// This pins the table at 56 rows, the bound checked by variation_captions and by the evaluator.
// Several formulas keep their divisors or log arguments away from zero instead of following the
// caption. Row 8 divides by cos u + 1.1, which is at least 0.1. Rows 28, 39 and 53 add 2, 2 and 5
// to a cosine or sine, leaving at least 1, 1 and 4. Row 40 takes the log of |v u| + 0.1. Row 56
// divides by u² + |v| + 1, which is at least 1.
static_assert(std::size(kRows) == 56);

}  // namespace

std::array<std::string_view, 2> variation_captions(int entry)
{
    // Entries outside 1..56, 0 included, give two empty captions.
    if (entry < 1 || entry > 56)
        return {};
    return {kRows[entry - 1].xCaption, kRows[entry - 1].yCaption};
}

// The text runs from minus the value to plus the value, in units of π. The number is printed as
// its absolute value.
std::string variation_range_label(double value, char decimalSep)
{
    // Zero has its own fixed text and never reaches the formatter.
    if (value == 0)
        return "0Pi > 0Pi";
    // A magnitude of exactly 1 drops the number, so 1 reads "-Pi > +Pi". Other magnitudes go
    // through formatNumber with decimalSep as the separator.
    const std::string t = std::fabs(value) == 1 ? std::string() : platform::formatNumber(std::fabs(value), decimalSep);
    // A negative value swaps the signs, so -1 reads "+Pi > -Pi", running from plus to minus.
    return value > 0 ? "-" + t + "Pi > +" + t + "Pi" : "+" + t + "Pi > -" + t + "Pi";
}

// X and Y are held in m_x and m_y between calls. A formula that returns a non-finite value leaves
// the previous coordinate in place, so a pole repeats the last good point instead of sending the
// vertex off to infinity.
void VariationEvaluator::operator()(double u, double v, GridPoint& p)
{
    // An entry outside 1..56 computes nothing, and the point is written from the held values.
    if (m_entry >= 1 && m_entry <= 56) {
        const Row& r = kRows[m_entry - 1];
        if (const double x = r.x(u, v); std::isfinite(x))
            m_x = x;
        if (const double y = r.y(u, v); std::isfinite(y))
            m_y = y;
    }
    // The common factor 0.8 scales all three coordinates, but Z comes from v and not from a
    // formula. With m_flat set, every point lies at Z = 0. Worked: v = 2 with an X formula of 1.25
    // gives X = 1.0 and Z = 1.6.
    p = {0.8 * m_x, 0.8 * m_y, m_flat ? 0.0 : 0.8 * v};
}

}  // namespace viewer3d
