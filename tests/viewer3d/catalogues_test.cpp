// The surface catalogues: every caption compiles, the entries evaluated otherwise than their
// captions, held coordinates, the composed functions and the quadrics. The captions
// themselves are compared with an outside evaluation by check_catalogues.py.
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include <gtest/gtest.h>

#include "viewer3d/caption_formula.h"
#include "viewer3d/composed_functions.h"
#include "viewer3d/parametric_surfaces.h"
#include "viewer3d/quadrics.h"
#include "viewer3d/remarkable_surfaces.h"
#include "mathlib/trigo.h"

namespace {

using namespace viewer3d;
using mathlib::kPi;

std::optional<double> eval(const char* text, double u, double v, std::array<double, 4> p = {1, 1, 1, 1})
{
    const auto f = CaptionFormula::compile(text);
    if (!f)
        return std::nullopt;
    return (*f)({u, v, p[0], p[1], p[2], p[3], 0, 0, 0});
}

TEST(CaptionFormula, PrecedenceAndFailures)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"x = -2 ^ 2", -4.0},                 // ^ above the leading minus
        {"y = 2 ^ 3 ^ 2", 64.0},              // left to right
        {"z = 2 * 3 ^ 2", 18.0},
        {"x = 2 ^ -1", 0.5},
        {"x = 1 - 2 - 3", -4.0},
        {"x = 8 / 4 / 2", 1.0},
        {"x = ((2 * 3) ^ 1) / 4", 1.5},
        {"x = Sqr(4) + pi - Pi", 2.0},
        {"z =(Log(1) + 2)", 2.0},
        {"x = Log(0)", std::nullopt},
        {"x = Sqr(-1)", std::nullopt},
        {"x = (-8) ^ (1 / 3)", std::nullopt},  // fractional power of a negative number
        {"x = (-2) ^ 3", -8.0},
        {"x = 0 ^ -1", std::nullopt},
        {"x = 1 / (1 - 1)", std::nullopt},
        {"x = ArcSin(1.5)", std::nullopt},
        {"x = Exp(710)", std::nullopt},
        {"x = cosh(800)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = eval(c.text, 0, 0);
        ASSERT_EQ(r.has_value(), c.value.has_value());
        if (r) {
            EXPECT_DOUBLE_EQ(*r, *c.value);
        }
    }
    EXPECT_FALSE(CaptionFormula::compile("x = 2 (3)"));
    EXPECT_FALSE(CaptionFormula::compile("x = Foo(1)"));
    EXPECT_FALSE(CaptionFormula::compile("x = theta"));
}

TEST(Catalogues, EveryCaptionCompiles)
{
    for (const auto& s : remarkable_surfaces())
        for (auto c : s.captions)
            EXPECT_TRUE(CaptionFormula::compile(c).has_value()) << c;
    for (const auto& s : parametric_surfaces())
        for (auto c : s.captions)
            EXPECT_TRUE(CaptionFormula::compile(c, {{"theta", kVarV}}).has_value()) << c;
}

// Every entry turns with finite vertices only: failed coordinates hold finite values.
TEST(Catalogues, EveryEntryGivesFiniteCoordinates)
{
    const auto check = [](const char* what, int entry, const GridRanges& r, const GridEvaluator& eval) {
        GridFrame grid;
        Scene scene;
        grid.markStale();
        bool finite = true;
        grid.build(r, [&](double u, double v, GridPoint& p) {
            eval(u, v, p);
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        }, true, 500, scene);
        EXPECT_TRUE(finite) << what << " " << entry;
        EXPECT_EQ(scene.vertexCount(), 102u * 51u) << what << " " << entry;
    };
    for (int e = 1; e <= 36; ++e) {
        const auto& s = remarkable_surfaces()[static_cast<std::size_t>(e - 1)];
        const auto d = remarkable_defaults(e);
        check("famsurf", e, {s.umin, s.umax, s.vmin, s.vmax}, RemarkableEvaluator(e, {d[0], d[1], d[2], d[3]}, s.zoom));
    }
    for (int e = 1; e <= 92; ++e)
        check("csurf1", e, {-kPi, kPi, -kPi, kPi}, ParametricEvaluator(e, {1, 1, 1, 1}));
    for (int f = 0; f < kComposedFunctionCount; ++f)
        check("csurf4", f, {-1, 1, -1, 1}, composed_surface(f, kComposedFunctionCount - 1 - f, 1));
}

TEST(RemarkableSurfaces, DefaultsFollowTheEntry)
{
    struct Case {
        int entry;
        std::array<double, 4> abcd;
    };
    const Case cases[] = {
        {0, {1, 0.5, 2, -4}},     {1, {1, 0.5, 2, -4}},  {7, {1.5, 1.1, 0.7, 0.5}}, {8, {1.5, 0.3, 0.5, -4}},
        {12, {1, -1.5, 2, -4}},   {18, {0.2, 1, 0.1, 2}}, {22, {1, 1.1, 2, -4}},     {28, {1, 0.5, 0.5, -4}},
        {32, {1, 1, 1, -4}},      {34, {0.5, 1, 1, -4}},  {35, {1, 0.5, 1, -4}},     {36, {1, 1, 1, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(remarkable_defaults(c.entry), c.abcd);
    }
    EXPECT_EQ(remarkable_entry("Ellipsoïde"), 1);
    EXPECT_EQ(remarkable_entry("ellipsoïde"), 0);  // letter case counts
    // The names mended with their tréma and umlaut, and their former spelling.
    const std::pair<const char*, int> names[] = {{"Caténoïde", 14},   {"Hélicoïde", 21}, {"Conoïde de Plücker", 24},
                                                 {"Ellipsoide", 1},   {"Caténoide", 14}, {"Hélicoide", 21},
                                                 {"Conoide de Plucker", 24}};
    for (const auto& [name, entry] : names)
        EXPECT_EQ(remarkable_entry(name), entry) << name;
    EXPECT_EQ(remarkable_entry("ellipsoide"), 0);
    EXPECT_EQ(remarkable_entry("Hyperboloïde à 2 nappes"), 36);
}

// With the defaults, entry 1 spans x -2..2, y -1..1, z -4..4 (2 x zoom = 2).
TEST(RemarkableSurfaces, EllipsoidSpansItsDefaults)
{
    RemarkableEvaluator e(1, {1.0, 0.5, 2.0, -4.0}, 1);
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int i = 0; i <= 50; ++i)
        for (int j = 0; j <= 50; ++j) {
            GridPoint p;
            e(gridValue(-kPi / 2, kPi / 2, i), gridValue(-kPi, kPi, j), p);
            const double xyz[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], xyz[k]);
                hi[k] = std::max(hi[k], xyz[k]);
            }
        }
    EXPECT_NEAR(lo[0], -2, 1e-9);
    EXPECT_NEAR(hi[0], 2, 1e-9);
    EXPECT_NEAR(lo[1], -1, 3e-3);  // sin v peaks between two grid lines
    EXPECT_NEAR(hi[1], 1, 3e-3);
    EXPECT_NEAR(lo[2], -4, 1e-9);
    EXPECT_NEAR(hi[2], 4, 1e-9);
}

// Gabriel's trumpet: z = a / (2u) fails on the middle line u = 0; each point there keeps the
// raw z of the last point before the line, scaled once.
TEST(RemarkableSurfaces, FailedCoordinateHoldsTheRawValueScaledOnce)
{
    RemarkableEvaluator e(19, {1.0, 0.5, 2.0, -4.0}, 1);
    GridPoint p;
    const double u24 = gridValue(-kPi, kPi, 24), u25 = gridValue(-kPi, kPi, 25);
    ASSERT_EQ(u25, 0.0);
    e(u24, kPi, p);
    const double before = 1 / (2 * u24) * 2;
    EXPECT_DOUBLE_EQ(p.z, before);
    for (int j = 0; j <= 50; ++j) {
        e(u25, gridValue(-kPi, kPi, j), p);
        EXPECT_DOUBLE_EQ(p.z, before) << j;  // never doubled again
        EXPECT_DOUBLE_EQ(p.x, 0.0);          // x and y are still written
    }
}

TEST(RemarkableSurfaces, NamedEntries)
{
    GridPoint p;
    // Lamé: the last line u = 4 pi falls on the origin.
    RemarkableEvaluator lame(22, {1.0, 1.1, 2.0, -4.0}, 1);
    lame(gridValue(0, 4 * kPi, 49), 0.5, p);
    EXPECT_NE(p.x, 0.0);
    for (int j = 0; j <= 50; ++j) {
        lame(gridValue(0, 4 * kPi, 50), gridValue(0, kPi / 2, j), p);
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.z, 0.0);
    }
    // Quarter 2 flips z: (+, +, -).
    RemarkableEvaluator lame2(22, {1.0, 1.0, 2.0, -4.0}, 1);
    lame2(kPi / 2 + 0.3, 0.4, p);
    EXPECT_NEAR(p.z, -2 * 2 * std::pow(std::sin(0.4), 2.0), 1e-12);
    EXPECT_NEAR(p.x, 2 * 2 * std::pow(std::cos(0.3) * std::cos(0.4), 2.0), 1e-12);
    // Scherk: z from the x and y just written (u/2, v/2).
    RemarkableEvaluator scherk(26, {0.5, 0.5, 2.0, -4.0}, 1);
    scherk(1.0, 2.0, p);
    EXPECT_DOUBLE_EQ(p.x, 1.0);
    EXPECT_DOUBLE_EQ(p.y, 2.0);
    EXPECT_DOUBLE_EQ(p.z, std::log(std::cos(0.25) / std::cos(0.5)) / 1.0 * 2);
    // No entry, and a box that is no number: every point at the origin.
    RemarkableEvaluator none(0, {1.0, 1.0, 1.0, 1.0}, 1);
    none(1, 1, p);
    EXPECT_EQ(p.x, 0.0);
    RemarkableEvaluator noNumber(1, {std::nullopt, 0.5, 2.0, -4.0}, 1);
    noNumber(0.3, 0.2, p);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_NE(p.y, 0.0);
}

TEST(ParametricSurfaces, EntriesEvaluatedOtherwise)
{
    const auto at = [](int entry, double u, double v, std::array<float, 4> abcd) {
        GridPoint p;
        ParametricEvaluator(entry, abcd)(u, v, p);
        return p;
    };
    const auto f = [](double x) { return static_cast<double>(static_cast<float>(x)); };
    // scherk with a = 1 in its box is its caption at a = 0.5.
    GridPoint s = at(72, 0.4, 0.7, {1, 1, 1, 1});
    EXPECT_DOUBLE_EQ(s.z, *eval("z = (1 / a) * Log(Cos(a * v) / Cos(a * u))", f(0.4), f(0.7), {0.5, 1, 1, 1}));
    // roman: the captions at (u/2, v/2).
    GridPoint r = at(71, 1.0, 2.0, {1, 1, 1, 1});
    EXPECT_DOUBLE_EQ(r.x, 2 * std::sin(1.0) * std::pow(std::cos(1.0), 2));
    // shoeasym: |u - v| under the 2/3 power, so u < v draws too.
    GridPoint sh = at(75, 0.5, 1.5, {2, 1, 1, 1});
    EXPECT_NEAR(sh.x, 2.0, 1e-12);
    // flattorus: its own factors.
    GridPoint ft = at(28, 0.0, 0.0, {1, 1, 1, 1});
    EXPECT_DOUBLE_EQ(ft.z, 3.0);
    // jorgemeekspolarbis: "theta" is v.
    GridPoint j = at(48, 0.5, 0.3, {1, 1, 1, 1});
    EXPECT_TRUE(std::isfinite(j.y));
    EXPECT_NE(j.y, 0.0);
    // The click needs the exact name, the evaluation ignores letter case.
    EXPECT_EQ(parametric_entry("TORUS"), 0);
    EXPECT_EQ(parametric_entry_any_case("TORUS"), parametric_entry("torus"));
    EXPECT_EQ(parametric_entry("torus"), 84);
}

// funnel: z = c Log(v) fails for v <= 0, where each point keeps the z computed before it.
TEST(ParametricSurfaces, FailedCoordinateKeepsTheFramesLastValue)
{
    ParametricEvaluator funnel(29, {1, 1, 1, 1});
    GridPoint p;
    funnel(1.0, 2.0, p);
    const double z = p.z;
    EXPECT_DOUBLE_EQ(z, std::log(2.0));
    funnel(1.5, -1.0, p);
    EXPECT_DOUBLE_EQ(p.z, z);
    EXPECT_DOUBLE_EQ(p.x, static_cast<float>(-1.0) * std::cos(static_cast<double>(static_cast<float>(1.5))));
}

TEST(ComposedFunctions, ValuesAndFailures)
{
    struct Case {
        const char* name;
        double t, tx;
        double value;
    };
    const Case cases[] = {
        {"Sqr", -1, 1, 0.0},             // sqrt(0)
        {"Log", -1, 1, 0.0},             // log 0 fails: 0
        {"Sec", 0, 1, 1.0},
        {"Hyperbola", 0.5, 1, 0.0},      // |1/t| > 1
        {"Hyperbola", 2, 1, std::tan(std::acos(0.5))},
        {"Kappa Curve", 1, 1, 0.0},      // division by zero
        {"Pursuit Curve", -0.5, 1, 0.0},
        {"Neile's Semi-cubical Parabola", -0.5, 1, 0.0},
        {"Neile's Semi-cubical Parabola", 8, 1, 4.0},
        {"Pear-shaped Quartic", 1.5, 1, 0.0},
        {"Trident of Newton", 0, 1, 0.0},
        {"Tschirnhaus' Cubic", 0, 1, 0.0},
        {"ArcSin", 1, 1, kPi / 2},
        {"ArcCos", 1.5, 1.5, 0.0},
        {"Witch of Agnesi", 1, 1, 0.5},
        {"HArcSec", 1, 1, 0.0},
    };
    const auto names = composed_function_names();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.t);
        const auto it = std::find(names.begin(), names.end(), std::string_view(c.name));
        ASSERT_NE(it, names.end());
        EXPECT_NEAR(frv(static_cast<int>(it - names.begin()), c.t, c.tx), c.value, 1e-12);
    }
    // Kappa at -1: -1 / tan(pi), about 8,1656E+15.
    EXPECT_NEAR(frv(34, -1, 1) / 8.1656e15, 1.0, 1e-4);
    EXPECT_EQ(frv(-1, 0.5, 1), 0.0);
    EXPECT_EQ(frv(47, 0.5, 1), 0.0);
    // No choice: the surface lies on the Z axis.
    GridPoint p;
    composed_surface(-1, -1, 1)(0.3, 0.7, p);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.z, 0.7);
}

TEST(Quadrics, EquationsWrapAndTheFrameHas202StripsOf101Vertices)
{
    EXPECT_EQ(next_quadric(5), 1);
    EXPECT_EQ(previous_quadric(1), 5);
    EXPECT_EQ(next_quadric(2), 3);
    EXPECT_EQ(quadric_text(3), "(x²/a²)+(y²/b²)+(z²/c²)=1");
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Scene scene;
        build_quadric(n, 0.49, 0.3, -0.2, scene);
        ASSERT_EQ(scene.runs().size(), 202u);
        for (const auto& run : scene.runs())
            EXPECT_EQ(run.count, 101u);
    }
    // Equation 2 spans y from -15b to 5b; equation 5 with a negative c lies above z = 0.
    EXPECT_DOUBLE_EQ(quadric_point(2, 0, -50, 1, 1, 1)[1], -15.0);
    EXPECT_DOUBLE_EQ(quadric_point(2, 0, 50, 1, 1, 1)[1], 5.0);
    EXPECT_GT(quadric_point(5, 10, 3, 1, 1, -1)[2], 0.0);
    EXPECT_DOUBLE_EQ(quadric_point(1, 30, 7, 0, 1, 1)[0], 0.0);  // a = 0 flattens x
}

TEST(Quadrics, RandomSlidersStayBelow50)
{
    std::mt19937 rng(12345);
    int lo = 100, hi = -1;
    for (int k = 0; k < 2000; ++k) {
        const int s = random_slider(rng);
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 49);
}

}  // namespace
