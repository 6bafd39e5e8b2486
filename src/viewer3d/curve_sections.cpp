/*
 * Holds a table of 56 parametric plane curves. section_curve evaluates one entry of that table at
 * t. SectionCurve turns that entry into the grid points of a cylinder or cone whose height is v,
 * keeping the last finite X and Y so a failing t repeats them. plane_height solves the plane for
 * z. add_plane_and_points draws the plane as a lattice of strips and marks where the directrix,
 * lifted straight up or down, meets the plane. add_plane_and_points takes the same SectionCurve
 * after the surface, so its held X and Y carry over from the surface's last point.
 */
#include "viewer3d/curve_sections.h"

#include <cmath>

#include "mathlib/trigo.h"
#include "viewer3d/real_steps.h"

namespace viewer3d {

namespace {

using mathlib::kPi;
using namespace steps;
using std::cos;
using std::sin;

using Coordinate = double (*)(double t);
// These are two plain function pointers. The captureless lambdas of the table convert to them,
// which lets the table be constexpr.
struct Formulas {
    Coordinate x, y;
};

double cube(double v) { return pw(v, 3); }

// Entry 55 uses this for both X and Y, so the two coordinates share one root.
double wattRoot(double t) { return sq(4 - pw(sin(t) - sq(4 - pw(cos(t), 2)), 2)); }

// The window's own table: each curve moved and scaled to suit the view.
constexpr Formulas kFormulas[] = {
    {[](double t) { return cube(cos(t)); }, [](double t) { return cube(sin(t)); }},
    {[](double t) { return -0.5 * cos(t) * (1 + cos(t)); }, [](double t) { return sin(t) * (1 + cos(t)); }},
    {[](double t) { return -t / 1.31695; }, [](double t) { return 2 - hcos(t); }},
    {[](double t) { return -cos(2 * t) * cube(cos(2 * t / 3)); },
     [](double t) { return dv(sin(2 * t) * cube(cos(2 * t / 3)), cube(cos(kPi / 6))); }},
    {[](double t) { return cos(t); }, [](double t) { return sin(t); }},
    {[](double t) { return 2 * cos(t) * tn(t) * sin(t) - 1; }, [](double t) { return 2 * sin(t) * tn(t) * sin(t); }},
    {[](double t) { return dv(-cos(2 * t) * sin(2 * t), 2 * t); }, [](double t) { return dv(kPi / 2 * pw(sin(2 * t), 2), 2 * t); }},
    {[](double t) { return -0.25 - cos(t) * (4 * cos(t) - dv(1, cos(t))) / 4; },
     [](double t) { return sin(t) * (4 * cos(t) - dv(1, cos(t))) / 4; }},
    {[](double t) { return cos(t) * (1 + dv(1, cos(t))) / 1.6 - 1; }, [](double t) { return 0.5 * sin(t) * (1 + dv(1, cos(t))); }},
    {[](double t) { return (2 * t - 2 * sin(2 * t)) / 0.686; }, [](double t) { return 0.6 * (1 - 2 * cos(2 * t)); }},
    {[](double t) { return 0.2 * cos(t) * sq(dv(25 - 24 * pw(tn(t), 2), 1 - pw(tn(t), 2))); },
     [](double t) { return 0.2 * sin(t) * sq(dv(25 - 24 * pw(tn(t), 2), 1 - pw(tn(t), 2))); }},
    {[](double t) { return 4 * pw(cos(t), 2) * pw(sin(t), 2) - 1; }, [](double t) { return 4 * cube(sin(t)) * cos(t); }},
    {[](double t) { return dv(cos(t) * sq(cos(2 * t)), pw(cos(t), 2)); },
     [](double t) { return dv(2 * sin(t) * sq(cos(2 * t)), pw(cos(t), 2)); }},
    {[](double t) { return cos(t); }, [](double t) { return sin(t); }},
    {[](double t) { return 1.2 * (cos(2 * t) - 0.4 * cos(10 * t / 7)); }, [](double t) { return sin(2 * t) - 0.4 * sin(10 * t / 7); }},
    {[](double t) { return -0.67 * (cos(2 * t) - cos(10 * t / 7)); }, [](double t) { return 0.97 * (sin(2 * t) - sin(10 * t / 7)); }},
    {[](double t) { return 0.28 * cos(t) * ex(dv(t, tn(1.2))); }, [](double t) { return 0.54 * sin(t) * ex(dv(t, tn(1.2))); }},
    {[](double t) { return 0.55 * cos(t) * sq(std::fabs(t)) * sgn(t); }, [](double t) { return 0.78 * sin(t) * sq(std::fabs(t)); }},
    {[](double t) { return 0.5 - 1.5 * dv(pw(t, 2) + t, 1 + pw(t, 3)); }, [](double t) { return dv(pw(t, 2) - t, 1 + pw(t, 3)); }},
    {[](double t) { return cos(t) * (4 * cos(t) * pw(sin(t), 2) - 0.5 * cos(t)) - 0.47; },
     [](double t) { return 0.9 * sin(t) * (4 * cos(t) * pw(sin(t), 2) - 0.5 * cos(t)); }},
    {[](double t) { return cos(2 * t) * (1 + 2 * sin(t)) - 1; }, [](double t) { return 0.56 * sin(2 * t) * (1 + 2 * sin(t)); }},
    {[](double t) { return 0.4 - 1.35 * ex(-pw(t, 2) / 2); }, [](double t) { return 0.65 * t; }},
    {[](double t) { return dv(1, cos(t)); }, [](double t) { return tn(t); }},
    {[](double t) { return dv(-kPi * sin(2 * t), 4 * t); }, [](double t) { return dv(kPi * cos(2 * t), 2 * t); }},
    {[](double t) { return 1.2 * (cos(t) + 0.2 * cos(4 * t)); }, [](double t) { return 1.15 * (sin(t) - 0.2 * sin(4 * t)); }},
    {[](double t) { return 1.15 * (cos(t) + 2 * cos(4 * t)) / 3; }, [](double t) { return (sin(t) - 2 * sin(4 * t)) / 3; }},
    {[](double t) { return 2 * (cos(t) + t * sin(t)) - 3; }, [](double t) { return 2 * (sin(t) - t * cos(t)); }},
    {[](double t) { return dv(1, cos(t)); }, [](double t) { return dv(sin(t), pw(cos(t), 2)); }},
    {[](double t) { return dv(cos(t), tn(t)); }, [](double t) { return cos(t); }},
    {[](double t) { return sgn(cos(t)) * pw(cos(t), 6); }, [](double t) { return sgn(sin(t)) * pw(sin(t), 6); }},
    {[](double t) { return cos(t) * sq(cos(2 * t)); }, [](double t) { return sin(t) * sq(cos(2 * t)); }},
    {[](double t) { return 0.5 - 1.5 * cos(t) * (0.5 + 2 * cos(t)) / 2.5; }, [](double t) { return 0.75 * sin(t) * (0.5 + 2 * cos(t)); }},
    {[](double t) { return sin(3 - 4 * t); }, [](double t) { return sin(t); }},
    {[](double t) { return dv(1.65 * cos(2 * t), sq(std::fabs(2 * t))) * sgn(t); },
     [](double t) { return dv(1.25 * sin(2 * t), sq(std::fabs(2 * t))); }},
    {[](double t) { return pw(pw(t, 2), 0.33333) - 1; }, [](double t) { return t; }},
    {[](double t) { return (3 * cos(t) - cos(3 * t)) / 2; }, [](double t) { return (3 * sin(t) - sin(3 * t)) / 4; }},
    {[](double t) { return pw(t, 2) - 1; }, [](double t) { return t; }},
    {[](double t) { return std::fabs(t) - 1; }, [](double t) { return t * sq(std::fabs(t) - pw(t / 2, 2)) / 0.33; }},
    {[](double t) { return dv(sin(4 * t), sin(t)); }, [](double t) { return dv(2 * sin(5 * t / 2) * sin(3 * t / 2), sin(t)); }},
    {[](double t) { return pw(t + kPi, 2) - lg(t + kPi) - 1.8; }, [](double t) { return 1.2 * (t + kPi - 0.7); }},
    {[](double t) { return t; }, [](double t) { return dv(1.5 * t, tn(kPi * t / 2)); }},
    // Rhodonea: the mended Y, so that the directrix is a curve and not the segment Y = X.
    {[](double t) { return 0.7 * (sin(t) - cos(t)) * sin(2 * t); }, [](double t) { return -0.7 * (sin(t) + cos(t)) * sin(2 * t); }},
    {[](double t) { return -cos(2 * t); }, [](double t) { return cos(2 * t) * tn(t); }},
    {[](double t) { return t; }, [](double t) { return dv(t, pw(t, 2) + 0.5); }},
    {[](double t) { return -cos(t) * pw(cos(0.571 * t), 1.751313485); }, [](double t) { return 2 * sin(t) * pw(cos(0.571 * t), 1.751313485); }},
    {[](double t) { return 2 * t * cos(2 * t) / kPi; }, [](double t) { return 4 * t * sin(2 * t) / kPi; }},
    {[](double t) { return t - 1; }, [](double t) { return t; }},
    {[](double t) { return (1 + pw(0.95 * sin(t), 2)) * cos(t); },
     [](double t) { return 4.2105263157894735 * (1 - 2 * pw(0.95, 2) + pw(0.95 * sin(t), 2)) * sin(t); }},
    {[](double t) { return dv(-1, hcos(t)); }, [](double t) { return (t - htan(t)) / 2; }},
    {[](double t) { return 2 * cos(t) + cos(2 * t); }, [](double t) { return 0.8 * (2 * sin(t) - sin(2 * t)); }},
    {[](double t) { return -t; }, [](double t) { return 0.2 * (pw(t, 2) - t + 1 - dv(1, t)); }},
    {[](double t) { return cos(t) * (4 * cos(t) * pw(sin(t), 2) - cos(t)); }, [](double t) { return sin(t) * (4 * cos(t) * pw(sin(t), 2) - cos(t)); }},
    {[](double t) { return dv(-0.65 * cos(t) * sin(3 * t), sin(2 * t)); }, [](double t) { return dv(sin(t) * sin(3 * t), sin(2 * t)); }},
    {[](double t) { return std::fabs(t) - 1; }, [](double t) { return t * sq(dv(std::fabs(t) - 2 + dv(1, std::fabs(t)), 3)); }},
    {[](double t) { return cos(t) * wattRoot(t); }, [](double t) { return 0.55 * sin(t) * wattRoot(t); }},
    {[](double t) { return dv(-1, pw(t, 2) + 1); }, [](double t) { return t; }},
};
// This pins the table at 56 rows, the bound that section_curve checks. Adding a curve means
// changing both.
static_assert(std::size(kFormulas) == 56);

}  // namespace

void section_curve(int entry, double t, double& x, double& y)
{
    // Entry 0, or any entry out of range, leaves x and y untouched, so the caller's held values
    // stand.
    if (entry < 1 || entry > 56)
        return;
    // Entries are 1-based, so entry 1 is row 0.
    const Formulas& f = kFormulas[entry - 1];
    // X and Y are checked separately. At a t where only Y is not finite, X is still written, so
    // one coordinate can be fresh while the other is held.
    if (const double v = f.x(t); std::isfinite(v))
        x = v;
    if (const double v = f.y(t); std::isfinite(v))
        y = v;
}

std::optional<double> plane_height(double a, double b, double c, double x, double y)
{
    const double ab = a * b;
    // The test for A B = 0 stands before the division. An infinite product is refused as well.
    if (ab == 0 || !std::isfinite(ab))
        return std::nullopt;
    // This solves x/A + y/B + z/C = 1 for z over the common denominator A B. The numerator expands
    // to -(B C x - A B C + A C y), so z = C(1 - x/A - y/B). For A = B = C = 1: at (0, 0) z = 1,
    // and at (1, 0) z = 0.
    const double z = -((x - a) * b * c + a * c * y) / ab;
    if (!std::isfinite(z))
        return std::nullopt;
    return z;
}

void SectionCurve::at(double t, double& x, double& y)
{
    // The curve writes into the held members, not into the outputs. So a failed coordinate repeats
    // the last good one, even when the previous call came from the surface and this one from the
    // plane points.
    section_curve(m_entry, t, m_x, m_y);
    x = m_x;
    y = m_y;
}

void SectionCurve::operator()(double u, double v, GridPoint& p)
{
    double x, y;
    at(u, x, y);
    if (m_cone) {
        // The cone scale grows linearly with v: v = -π gives 0 (the apex), v = 0 gives 1 and v = π
        // gives 2. It scales the local copies, not m_x and m_y, so the held values never pick up
        // the factor.
        const double f = (v + kPi) / kPi;
        x *= f;
        y *= f;
    }
    p = {x, v, -y};
}

void add_plane_and_points(SectionCurve& curve, double a, double b, double c, Scene& scene)
{
    // The origin test stands in for the A B check. The height at (0, 0) works out to C, so this
    // returns when A B is 0 or not finite, or when that height overflows.
    if (!plane_height(a, b, c, 0, 0))
        return;
    const auto vertex = [&](double x, double y) {
        const auto z = plane_height(a, b, c, x, y);
        // A vertex whose height fails is left out, so the strip joins its neighbours directly.
        if (z)
            scene.add(x, y, *z);
    };
    // i and j run over 0..25: 26 values from -5 to +5 in steps of 0.4 (-5 + 0.4 · 25 = 5). This
    // pass fixes x for each strip and walks y.
    for (int i = 0; i <= 25; ++i) {
        scene.beginStrip(kPlaneColour);
        for (int j = 0; j <= 25; ++j)
            vertex(-5 + 0.4 * i, -5 + 0.4 * j);
        scene.endStrip();
    }
    // The same lattice again, now with y fixed for each strip and x walking, so the two passes
    // cross into a grid.
    for (int j = 0; j <= 25; ++j) {
        scene.beginStrip(kPlaneColour);
        for (int i = 0; i <= 25; ++i)
            vertex(-5 + 0.4 * i, -5 + 0.4 * j);
        scene.endStrip();
    }
    // Each grid value u gives three points, at u - h, u and u + h with h = π/50. They use the raw
    // directrix, without the cone factor. Because the held X and Y carry over, a t that fails
    // repeats the last point that worked.
    const double h = kPi / 50;
    for (int i = 0; i <= kGridLast; ++i) {
        const double u = gridValue(-kPi, kPi, i);
        for (const double t : {u - h, u, u + h}) {
            double x, y;
            curve.at(t, x, y);
            // The point's z is the plane's height over the directrix point (x, y). A point is
            // added only where that height exists.
            if (const auto z = plane_height(a, b, c, x, y))
                scene.addPoint(x, y, *z, kPointColour, 5.0f);
        }
    }
}

}  // namespace viewer3d
