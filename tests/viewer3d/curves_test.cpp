// The curve catalogue and the windows built on it: the ramp and one tracing, the sections'
// plane, surface and points, the 3-D variations, and the three complex viewers' rules. The
// formulas themselves are compared with an outside evaluation by check_curves.py.
#include <cmath>
#include <complex>
#include <numbers>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "viewer3d/complex_curves.h"
#include "viewer3d/complex_mincurves.h"
#include "viewer3d/complex_surfaces.h"
#include "viewer3d/curve_sections.h"
#include "viewer3d/curve_variations.h"
#include "viewer3d/remarkable_curves.h"
#include "mathlib/trigo.h"

namespace {

using namespace viewer3d;
using mathlib::kPi;

// The runs of a scene of one kind, as (vertex count) in order.
std::vector<std::size_t> runLengths(const Scene& scene, RunKind kind, const Colour& colour)
{
    std::vector<std::size_t> out;
    for (const Run& r : scene.runs())
        if (r.kind == kind && r.colour == colour)
            out.push_back(r.count);
    return out;
}

std::array<float, 3> vertex(const Scene& scene, std::size_t k)
{
    return {scene.vertices()[3 * k], scene.vertices()[3 * k + 1], scene.vertices()[3 * k + 2]};
}

TEST(RemarkableCurves, CatalogueOrderParametersAndLookUp)
{
    const auto c = courbes_remarquables();
    ASSERT_EQ(c.size(), 56u);
    EXPECT_EQ(c[0].name, "Astroid");
    EXPECT_EQ(c[41].name, "Rhodonea Curves");
    EXPECT_EQ(c[55].name, "Witch of Agnesi");
    std::set<int> withA, withN;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i].offersA)
            withA.insert(static_cast<int>(i) + 1);
        if (c[i].offersN)
            withN.insert(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(withA, (std::set<int>{8, 10, 16, 17, 26, 30, 32, 33, 39, 48, 55}));
    EXPECT_EQ(withN, (std::set<int>{15, 16, 20, 25, 26, 33, 42, 45}));
    EXPECT_EQ(curve_entry("Cycloid"), 10);
    EXPECT_EQ(curve_entry("cycloid"), 0);  // letter case counts
    EXPECT_EQ(curve_entry("Cycloid "), 0);
    EXPECT_EQ(c[0].xCaption, "X = Cos(t) ^ 3");
}

TEST(RemarkableCurves, RampRunsFromBlackThroughRedAndYellowToWhite)
{
    const std::pair<int, Rgb> cases[] = {
        {-2000, {0, 0, 0}}, {0, {192, 0, 0}}, {500, {255, 44, 0}}, {1000, {255, 176, 0}}, {2000, {255, 255, 255}},
    };
    for (const auto& [i, rgb] : cases)
        EXPECT_EQ(ramp_colour(i), rgb) << i;
}

TEST(RemarkableCurves, TracingHoldsFailedCoordinatesAndDrawsAtTheScale)
{
    // No entry: 4001 points, all at the origin (one white dot at the end).
    const auto none = trace_curve(0, 1, 2, -2500.0f, 2500.0);
    ASSERT_EQ(none.size(), 4001u);
    for (const TracedPoint& p : none)
        ASSERT_TRUE(p.drawn && p.drawX == 0 && p.drawY == 0);
    EXPECT_DOUBLE_EQ(none.front().t, -2 * kPi);
    EXPECT_DOUBLE_EQ(none.back().t, 2 * kPi);

    // Neile's parabola: the power is undefined for t < 0, so Y stays 0 there.
    const auto neile = trace_curve(curve_entry("Neile's Semi-cubical Parabola"), 1, 2, 1.0f, 1.0);
    for (const TracedPoint& p : neile) {
        if (p.t < 0) {
            ASSERT_EQ(p.y, 0.0) << p.i;
        }
    }
    EXPECT_NEAR(neile.back().y, std::pow(2 * kPi, 2.0 / 3.0), 1e-12);

    // Cochleoid at t = 0 repeats the previous point; the drawn place is (X sx, Y sy).
    const auto coch = trace_curve(curve_entry("Cochleoid"), 1, 2, -2.0f, 3.0);
    EXPECT_EQ(coch[2000].x, coch[1999].x);
    EXPECT_EQ(coch[2000].y, coch[1999].y);
    EXPECT_FLOAT_EQ(coch[1000].drawX, static_cast<float>(coch[1000].x * -2.0f));
    EXPECT_FLOAT_EQ(coch[1000].drawY, static_cast<float>(coch[1000].y * 3.0));

    // The Ellipse traces a sin t; Hypocycloid divides its second terms by n.
    double x = 0, y = 0;
    curve_point(curve_entry("Ellipse"), kPi / 2, 0.5, 2, x, y);
    EXPECT_DOUBLE_EQ(y, 0.5);
    curve_point(curve_entry("Hypocycloid"), 0, 1, 4, x, y);
    EXPECT_DOUBLE_EQ(x, 1.25);
    // n = 0: the division fails and the coordinates hold.
    x = 7, y = 8;
    curve_point(curve_entry("Hypocycloid"), 1, 1, 0, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST(CurveSections, PlaneSurfaceAndPointsOfOneFrame)
{
    const int circle = curve_entry("Circle");
    GridFrame grid;
    grid.markStale();
    Scene scene;
    SectionCurve curve(circle, false);
    grid.build({-kPi, kPi, -kPi, kPi}, [&](double u, double v, GridPoint& p) { curve(u, v, p); }, false, 500, scene,
               kSectionSurfaceColour);
    add_plane_and_points(curve, 1, 2, 3, scene);

    EXPECT_EQ(runLengths(scene, RunKind::LineStrip, kSectionSurfaceColour), std::vector<std::size_t>(102, 51));
    EXPECT_EQ(runLengths(scene, RunKind::LineStrip, kPlaneColour), std::vector<std::size_t>(52, 26));
    const auto points = runLengths(scene, RunKind::Points, kPointColour);
    ASSERT_EQ(points, std::vector<std::size_t>{153});

    // The cylinder is drawn as (X, Y, v): its first generatrix at u = -pi is (-1, 0, v).
    const auto first = vertex(scene, 0);
    EXPECT_NEAR(first[0], -1, 1e-6);
    EXPECT_NEAR(first[1], 0, 1e-6);
    EXPECT_NEAR(first[2], -kPi, 1e-6);

    // Every red point lies on the plane x/1 + y/2 + z/3 = 1 and on the unit circle; the
    // three points of a group are u - h, u, u + h, neighbours sharing one place.
    const viewer3d::Run& pts = scene.runs().back();
    ASSERT_EQ(pts.kind, RunKind::Points);
    EXPECT_EQ(pts.pointSize, 5.0f);
    for (std::size_t k = pts.first; k < pts.first + pts.count; ++k) {
        const auto p = vertex(scene, k);
        EXPECT_NEAR(p[0] / 1 + p[1] / 2 + p[2] / 3, 1, 1e-5) << k;
        EXPECT_NEAR(std::hypot(p[0], p[1]), 1, 1e-6) << k;
    }
    const auto g0 = vertex(scene, pts.first + 2), g1 = vertex(scene, pts.first + 3);
    EXPECT_NEAR(g0[0], g1[0], 1e-6);
    EXPECT_NEAR(g0[1], g1[1], 1e-6);
}

TEST(CurveSections, PlaneHeightAndNoPlaneWhileAnInterceptIsZero)
{
    EXPECT_DOUBLE_EQ(*plane_height(1, 2, 3, 0, 0), 3);
    EXPECT_DOUBLE_EQ(*plane_height(1, 2, 3, 1, 0), 0);
    for (double x : {-4.0, 0.5, 3.0})
        EXPECT_EQ(*plane_height(2, -3, 0, x, 1.5), 0) << x;  // C = 0: the plane z = 0
    EXPECT_FALSE(plane_height(0, 1, 1, 0, 0));
    EXPECT_FALSE(plane_height(1, 0, 1, 0, 0));

    // While A B = 0 neither the plane nor the points are drawn.
    SectionCurve curve(curve_entry("Circle"), false);
    Scene scene;
    add_plane_and_points(curve, 0, 1, 1, scene);
    EXPECT_TRUE(scene.runs().empty());
}

TEST(CurveSections, ConeStartsAtTheApexAndDoublesAtTheTop)
{
    SectionCurve cone(curve_entry("Circle"), true);
    GridPoint p;
    cone(0, -kPi, p);  // (X, Y, v) is written as (x, v, -y)
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_DOUBLE_EQ(p.y, -kPi);
    cone(0, kPi, p);
    EXPECT_DOUBLE_EQ(p.x, 2);
    EXPECT_DOUBLE_EQ(p.y, kPi);

    // A failed coordinate holds the raw value; the factor applies once (Pursuit Curve at
    // u = -pi takes ln 0, so X repeats the last raw X).
    SectionCurve pursuit(curve_entry("Pursuit Curve"), true);
    pursuit(-3, 0, p);
    const double rawX = p.x;  // factor 1 at v = 0
    pursuit(-kPi, kPi, p);
    EXPECT_DOUBLE_EQ(p.x, 2 * rawX);
}

TEST(CurveSections, RhodoneaIsACurveNotTheSegmentYEqualsX)
{
    double x = 0, y = 0;
    const int e = curve_entry("Rhodonea Curves");
    for (double t : {0.3, 1.1, 2.5}) {
        section_curve(e, t, x, y);
        EXPECT_DOUBLE_EQ(x, 0.7 * (std::sin(t) - std::cos(t)) * std::sin(2 * t));
        EXPECT_DOUBLE_EQ(y, -0.7 * (std::sin(t) + std::cos(t)) * std::sin(2 * t));
    }
}

TEST(CurveVariations, RangeLabelFlatDrawingAndCollapsedGrid)
{
    // The label says the range drawn: an empty box (0) is no range of -Pi to +Pi, and a
    // negative value runs from its far end ("--2Pi" read nothing).
    const struct {
        double value;
        const char* label;
    } labels[] = {{1, "-Pi > +Pi"}, {2, "-2Pi > +2Pi"}, {1.5, "-1,5Pi > +1,5Pi"}, {1000, "-1000Pi > +1000Pi"},
                  {0, "0Pi > 0Pi"}, {-2, "+2Pi > -2Pi"}, {-1, "+Pi > -Pi"}};
    for (const auto& l : labels)
        EXPECT_EQ(variation_range_label(l.value, ','), l.label) << l.value;
    EXPECT_EQ(variation_captions(3)[1], "Y = HCos(CDbl((u * v))) / (v * Abs(v))");

    const int circle = curve_entry("Circle");
    for (const bool flat : {false, true}) {
        GridFrame grid;
        grid.markStale();
        Scene scene;
        grid.build({-2 * kPi, 2 * kPi, -2 * kPi, 2 * kPi}, VariationEvaluator(circle, flat), false, 500, scene);
        ASSERT_EQ(scene.vertexCount(), 2u * 51 * 51);
        float ymax = 0;
        for (std::size_t k = 0; k < scene.vertexCount(); ++k)
            ymax = std::max(ymax, std::fabs(vertex(scene, k)[1]));
        if (flat)
            EXPECT_EQ(ymax, 0.0f);  // "2D": every display y is 0
        else
            EXPECT_NEAR(ymax, 0.8 * 2 * kPi, 1e-5);
    }

    // "0": both ranges are the single value 0, every point the same.
    GridFrame grid;
    grid.markStale();
    Scene scene;
    grid.build({0, 0, 0, 0}, VariationEvaluator(curve_entry("Cardioid"), false), false, 500, scene);
    const auto p0 = vertex(scene, 0);
    for (std::size_t k = 0; k < scene.vertexCount(); ++k)
        ASSERT_EQ(vertex(scene, k), p0);

    // A failed coordinate holds the raw value, the factor 0.8 applied once: Catenary on v = 0.
    VariationEvaluator cat(curve_entry("Catenary"), false);
    GridPoint p;
    cat(1, 1, p);
    const double y1 = p.y;
    cat(1, 0, p);
    EXPECT_DOUBLE_EQ(p.y, y1);
    cat(2, 0, p);
    EXPECT_DOUBLE_EQ(p.y, y1);
    // No row named: x and y held, z = 0.8 v.
    VariationEvaluator none(0, false);
    none(1, 2, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.z, 1.6);
}

TEST(ComplexSurfaces, CatalogueSlotsDefaultsAndCaptions)
{
    const auto s = complex_surfaces();
    ASSERT_EQ(s.size(), 31u);
    for (int slot : {12, 13, 22, 28, 30})
        EXPECT_TRUE(complex_surface_name(slot).empty()) << slot;
    EXPECT_EQ(complex_surface_slot("Huit"), 32);
    EXPECT_EQ(complex_surface_slot("huit"), 0);
    EXPECT_EQ(complex_surface_name(31), "Surface d'Enneper");
    EXPECT_EQ(s[6].slot, 7);
    EXPECT_EQ(s[6].captions[2], "z = -b * Sin(t) * (d - (c * Cos(s))) / (a - (c * Cos(s) * Cos(t)))");
    EXPECT_EQ(s[15].captions[0], "x = a * (1 - t / (2 * pi)) * Cos(d * t) * (1 + Cos(s)) + c * Cos(d * t)");
    const std::pair<int, std::array<double, 4>> defaults[] = {
        {1, {1, 0.5, 2, -4}}, {7, {2, 2, 5, 1}},  {8, {1, 0.5, 1, -4}}, {18, {0.2, 1, 0.1, 2}},
        {26, {0.5, 0.5, 2, -4}}, {34, {0.5, 1, 1, -4}}, {35, {1, 0.5, 1, -4}}, {36, {1, 1, 1, -4}},
    };
    for (const auto& [slot, want] : defaults)
        EXPECT_EQ(complex_surface_defaults(slot), want) << slot;
}

TEST(ComplexSurfaces, BlendsArgumentsAndZeroRules)
{
    GridPoint p;
    // Bars at 500: every coordinate is the mean of its real and imaginary parts.
    ComplexSurfaceEvaluator enneper(31, {1, 0.5f, 2, -4}, {500, 500, 500});
    enneper(1.2, -0.7, p);
    const std::complex<double> s(0.6, 0.6), t(-0.35, -0.35);
    const auto z = s * s - t * t;
    EXPECT_NEAR(p.z, (z.real() + z.imag()) / 2, 1e-12);

    // Bars at 0: s = i u, t = i v; "Huit" lies on the y axis, y = -sinh u sinh 2v.
    ComplexSurfaceEvaluator huit(32, {1, 1, 1, -4}, {0, 0, 0});
    for (const auto& [u, v] : {std::pair{0.4, 1.1}, std::pair{-2.0, 0.3}}) {
        huit(u, v, p);
        EXPECT_NEAR(p.x, 0, 1e-12);
        EXPECT_NEAR(p.y, -std::sinh(u) * std::sinh(2 * v), 1e-9);
        EXPECT_NEAR(p.z, 0, 1e-12);
    }

    // s = 0: "Selle de singe" has Z = 0 (0^b = 0); "Trompette de Gabriel" Z = 0 (1/0 gives 0).
    ComplexSurfaceEvaluator saddle(27, {1, 3, 2, -4}, {500, 500, 500});
    saddle(0, 1.3, p);
    EXPECT_EQ(p.z, 0);
    ComplexSurfaceEvaluator trumpet(19, {1, 0.5f, 2, -4}, {500, 500, 500});
    trumpet(0, 1.3, p);
    EXPECT_EQ(p.z, 0);

    // "Surface de Scherk" with a = 0: the real division fails and Z keeps its value.
    ComplexSurfaceEvaluator scherk(26, {0, 0.5f, 2, -4}, {500, 500, 500});
    scherk(1, 1, p);
    EXPECT_EQ(p.z, 0);
    EXPECT_DOUBLE_EQ(p.x, 0.5);  // X = s = 0.5 + 0.5i, blended half and half

    // No entry: every point is the blend of 0.
    ComplexSurfaceEvaluator none(0, {1, 1, 1, 1}, {500, 500, 500});
    none(1, 2, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

TEST(ComplexMinCurves, FlagsMembersAndFailures)
{
    ASSERT_EQ(min_curves().size(), 28u);
    const std::pair<const char*, const char*> flags[] = {
        {"astroid", "1000"},          {"bour", "0001"},    {"bourn", "0011"}, {"ennepercatenoid", "0010"},
        {"ennepercatenoidb", "1110"}, {"henneberg", "0000"}, {"sc", "0000"},    {"jorgemeeksprime", "1010"},
        {"logspiral", "1100"},        {"tractrix", "1000"},
    };
    for (const auto& [name, f] : flags) {
        const int e = min_curve_entry(name);
        ASSERT_GT(e, 0) << name;
        EXPECT_EQ(min_curves()[static_cast<std::size_t>(e - 1)].flags, f) << name;
    }
    EXPECT_EQ(min_curve_entry("Enneper"), 0);
    EXPECT_EQ(min_curve_member("Enneper"), 13);

    MinCurveState state;
    MinCurveParams params{1, 1, 2, 2};
    GridPoint p;
    // enneper (n = 2) at z = 0 gives (0, 0, 0).
    MinCurveEvaluator(13, params, {}, {500, 500, 500}, state)(0, 0, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);

    // bour with m = 1: the first terms divide by 0 and give 0, so X = -z^2 / 2 and Y = i z^2 / 2.
    MinCurveParams m1{1, 1, 2, 1};
    MinCurveEvaluator(2, m1, {}, {0, 0, 0}, state)(1.5, 0, p);
    EXPECT_NEAR(state.x.re(), -1.125, 1e-12);
    EXPECT_NEAR(state.y.im(), 1.125, 1e-12);

    // catenoid with a = 0: the member stops at its first step; X, Y, Z keep their values.
    MinCurveParams a0{0, 1, 2, 2};
    const MinCurveState before = state;
    MinCurveEvaluator(6, a0, {}, {0, 0, 0}, state)(0.5, 0.5, p);
    EXPECT_EQ(state.x.re(), before.x.re());
    EXPECT_EQ(state.z.im(), before.z.im());

    // hypocycloid reads the boxes itself: a is half of ta and b twice tb.
    MinCurveParams held{1, 1, 2, 2};
    MinCurveEvaluator(17, held, {std::nullopt, 3.0, 0.25}, {0, 0, 0}, state)(0.2, 0.1, p);
    EXPECT_FLOAT_EQ(held.a, 1.5f);
    EXPECT_FLOAT_EQ(held.b, 0.5f);
    // A box that does not convert ends the member before it stores anything.
    const MinCurveState kept = state;
    MinCurveEvaluator(17, held, {std::nullopt, std::nullopt, 0.25}, {0, 0, 0}, state)(0.9, 0.4, p);
    EXPECT_EQ(state.x.re(), kept.x.re());
}

TEST(ComplexCurves, DampingMakesTheAxesAndTheOriginFixed)
{
    for (int e = 1; e <= 56; ++e) {
        cx::C x, y;
        ComplexCurveEvaluator eval(e, {300, 600, 900}, 500, x, y);
        GridPoint p;
        eval(0, 1.7, p);  // u = 0: x = 0
        EXPECT_EQ(p.x, 0) << e;
        eval(-2.2, 0, p);  // v = 0: y = 0
        EXPECT_EQ(p.y, 0) << e;
        eval(0, 0, p);  // t = 0: the origin
        EXPECT_EQ(p.x, 0) << e;
        EXPECT_EQ(p.y, 0) << e;
        EXPECT_EQ(p.z, 0) << e;
    }
    // With all bars at 0, z = 4 (0.5 + scl / 1000) sin((u + v) / 4); scl 0 collapses x and y.
    cx::C x, y;
    GridPoint p;
    ComplexCurveEvaluator(5, {0, 0, 0}, 250, x, y)(1, 2, p);
    EXPECT_DOUBLE_EQ(p.z, 4 * 0.75 * std::sin(0.75));
    ComplexCurveEvaluator(5, {0, 0, 1000}, 0, x, y)(1, 2, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.z, 0.5 * 4 * std::sin(-0.25));
    EXPECT_DOUBLE_EQ(complex_curve_constant(19), 8);
    EXPECT_DOUBLE_EQ(complex_curve_constant(0), 1);
}

TEST(ComplexCurves, FoliumAndTrifoliumDrawTheSameGrid)
{
    const auto grid = [](int entry) {
        cx::C x, y;
        GridFrame g;
        g.markStale();
        Scene scene;
        g.build({-kPi, kPi, -kPi, kPi}, ComplexCurveEvaluator(entry, {500, 500, 500}, 500, x, y), false, 500, scene);
        return scene.vertices();
    };
    EXPECT_EQ(grid(curve_entry("Folium")), grid(curve_entry("Trifolium")));
}

// Every entry of every window at its defaults: all vertices finite, and a surface drawn.
TEST(CurveWindows, EveryEntryDrawsFiniteVertices)
{
    const GridRanges full{-kPi, kPi, -kPi, kPi};
    const auto check = [](const std::string& what, const auto& build) {
        GridFrame g;
        g.markStale();
        Scene scene;
        build(g, scene);
        EXPECT_GT(scene.vertexCount(), 0u) << what;
        for (float f : scene.vertices())
            ASSERT_TRUE(std::isfinite(f)) << what;
    };
    for (int e = 1; e <= 56; ++e) {
        check("cones " + std::to_string(e), [&](GridFrame& g, Scene& s) {
            SectionCurve c(e, true);
            g.build(full, [&](double u, double v, GridPoint& p) { c(u, v, p); }, false, 500, s);
            add_plane_and_points(c, 1, 1, 1, s);
        });
        check("csurf3 " + std::to_string(e),
              [&](GridFrame& g, Scene& s) { g.build(full, VariationEvaluator(e, false), false, 500, s); });
        check("csurf2 " + std::to_string(e), [&](GridFrame& g, Scene& s) {
            cx::C x, y;
            g.build(full, ComplexCurveEvaluator(e, {500, 500, 500}, 500, x, y), false, 500, s);
        });
    }
    for (const ComplexSurface& cs : complex_surfaces()) {
        const auto d = complex_surface_defaults(cs.slot);
        check("csurf " + std::to_string(cs.slot), [&](GridFrame& g, Scene& s) {
            g.build(full, ComplexSurfaceEvaluator(cs.slot, {float(d[0]), float(d[1]), float(d[2]), float(d[3])}, {}),
                    true, 500, s);
        });
    }
    for (int e = 1; e <= kMinCurveCount; ++e)
        check("csurf0 " + std::to_string(e), [&](GridFrame& g, Scene& s) {
            MinCurveParams params;
            MinCurveState state;
            g.build({-1, 1, -1, 1}, MinCurveEvaluator(e, params, {1.0, 1.0, 1.0}, {}, state), true, 500, s);
        });
}

}  // namespace
