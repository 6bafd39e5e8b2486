// The triangle figure: centres and circles against sympy's geometry, the Simson line, the
// Fermat point and the equilateral apexes, the readouts, P on the circumcircle and
// degenerate triangles.
#include "graphics/triangle_figure.h"

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using graphics::Pt;
using graphics::TriangleFigure;

// Degrees per radian.
constexpr double kDeg = 180 / std::numbers::pi;

// Builds a figure with tract. The default P is (230, 7910), and '.' is the decimal separator in
// the readouts.
TriangleFigure figure(Pt a, Pt b, Pt c, Pt p = {180 + 50, 7860 + 50}, char sep = '.')
{
    TriangleFigure f;
    graphics::tract(f, a, b, c, p, sep);
    return f;
}

Pt point(const TriangleFigure& f, int i)
{
    const auto& p = f.pl[static_cast<std::size_t>(i)];
    EXPECT_TRUE(p.has_value()) << "pl(" << i << ")";
    // A missing point fails the test here and comes back as NaN, so any later distance check on it
    // fails too.
    return p.value_or(Pt{NAN, NAN});
}

double dist(Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y); }

double angleAt(Pt at, Pt p, Pt q)
{
    // Angle at "at" between the rays to p and q, folded into 0 to 180 degrees.
    const double a1 = std::atan2(p.y - at.y, p.x - at.x), a2 = std::atan2(q.y - at.y, q.x - at.x);
    double d = std::fabs(a1 - a2);
    return (d > std::numbers::pi ? 2 * std::numbers::pi - d : d) * kDeg;
}

// Reads six coordinates per line as exact rationals. Prints 13 floats: H, O, circumradius, I,
// inradius as an absolute value, G, then the nine-point centre and radius, matching e[0] to e[12]
// below.
constexpr const char* kSympyScript = R"PY(
import sys
from sympy import Point, Triangle, Rational, N
for line in sys.stdin:
    v = [Rational(x) for x in line.split()]
    t = Triangle(Point(v[0], v[1]), Point(v[2], v[3]), Point(v[4], v[5]))
    n = t.nine_point_circle
    out = [t.orthocenter.x, t.orthocenter.y, t.circumcenter.x, t.circumcenter.y, t.circumradius,
           t.incenter.x, t.incenter.y, abs(t.inradius), t.centroid.x, t.centroid.y,
           n.center.x, n.center.y, n.radius]
    print(' '.join(repr(float(N(q, 30))) for q in out))
)PY";

TEST(TriangleFigure, CentresAndCirclesMatchSympyWithinOneTwip)
{
    // The window's opening triangle, a right angle, an obtuse one, a thin one, sides
    // exactly vertical and horizontal, and vertices dragged off the window.
    const std::vector<std::array<int, 6>> triangles = {
        {4730, 3350, 3350, 8030, 7190, 5810}, {1000, 1000, 1000, 4000, 5000, 1000},
        {3000, 3000, 1000, 3500, 9000, 3400}, {500, 500, 9000, 700, 4000, 900},
        {2000, 2000, 2000, 6000, 7000, 6000}, {-1500, 300, 12500, 9000, 6000, -800},
    };
    std::vector<std::string> input;
    for (const auto& t : triangles) {
        std::ostringstream line;
        for (int v : t)
            line << v << ' ';
        input.push_back(line.str());
    }
    // The input is built first; the test is skipped only when sympy is not installed.
    SKIP_IF_ABSENT(reftool::absentPython({"sympy"}, "python3-sympy"));
    const auto out = reftool::runPython(kSympyScript, input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        SCOPED_TRACE(input[i]);
        const auto& t = triangles[i];
        const TriangleFigure f = figure({double(t[0]), double(t[1])}, {double(t[2]), double(t[3])},
                                        {double(t[4]), double(t[5])});
        std::istringstream s((*out)[i]);
        std::array<double, 13> e{};
        for (double& v : e)
            s >> v;
        // Points must agree within one twip.
        const auto near = [](Pt p, double x, double y, const char* what) {
            EXPECT_LE(std::hypot(p.x - x, p.y - y), 1.0) << what << " at " << p.x << ", " << p.y;
        };
        near(point(f, graphics::kOrthocentre), e[0], e[1], "H");
        near(point(f, graphics::kCircumcentre), e[2], e[3], "O");
        near(point(f, graphics::kIncentre), e[5], e[6], "I");
        near(point(f, graphics::kCentroid), e[8], e[9], "G");
        near(point(f, graphics::kNinePointCentre), e[10], e[11], "W");
        ASSERT_TRUE(f.cl[graphics::kCircumcircle] && f.cl[graphics::kIncircle] && f.cl[graphics::kNinePointCircle]);
        near(f.cl[graphics::kCircumcircle]->centre, e[2], e[3], "circumcircle");
        EXPECT_NEAR(f.cl[graphics::kCircumcircle]->radius, e[4], 1.0);
        near(f.cl[graphics::kIncircle]->centre, e[5], e[6], "incircle");
        EXPECT_NEAR(f.cl[graphics::kIncircle]->radius, e[7], 1.0);
        near(f.cl[graphics::kNinePointCircle]->centre, e[10], e[11], "nine-point circle");
        EXPECT_NEAR(f.cl[graphics::kNinePointCircle]->radius, e[12], 1.0);
        // The Euler line joins H and O.
        ASSERT_TRUE(f.dl[graphics::kEulerLine]);
        near(f.dl[graphics::kEulerLine]->from, e[0], e[1], "Euler line from H");
        near(f.dl[graphics::kEulerLine]->to, e[2], e[3], "Euler line to O");
    }
}

TEST(TriangleFigure, SimsonFeetAreCollinearWithPOnTheCircle)
{
    // Fixed seeds make the random triangles the same on every run.
    std::mt19937 rng(27);
    std::uniform_real_distribution<double> coord(0, 11000);
    int checked = 0;
    for (int round = 0; round < 200; ++round) {
        const Pt a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)}, c{coord(rng), coord(rng)};
        // P may lie anywhere, even off the window; tract pulls it onto the circumcircle, which the
        // next check relies on.
        const Pt p{coord(rng) - 2000, coord(rng) - 2000};
        const TriangleFigure f = figure(a, b, c, p);
        if (f.degenerate)
            continue;
        SCOPED_TRACE(round);
        const auto& circle = f.cl[graphics::kCircumcircle];
        ASSERT_TRUE(circle);
        EXPECT_NEAR(dist(f.P, circle->centre), circle->radius, 1e-6 * circle->radius);
        const Pt f1 = point(f, graphics::kFootAB), f2 = point(f, graphics::kFootBC), f3 = point(f, graphics::kFootCA);
        const double span = std::max({dist(f1, f2), dist(f1, f3), dist(f2, f3)});
        // Twice the area of the triangle of feet; divided by the longest gap, it bounds how far
        // the third foot lies from the line through the other two.
        const double area2 = std::fabs((f2.x - f1.x) * (f3.y - f1.y) - (f2.y - f1.y) * (f3.x - f1.x));
        EXPECT_LE(area2 / std::max(span, 1.0), 1e-5 * std::max(span, 1.0));  // height of the third foot
        // The feet are perpendicular feet: P-foot is at right angles to its side.
        const Pt ab{b.x - a.x, b.y - a.y};
        EXPECT_NEAR(((f1.x - f.P.x) * ab.x + (f1.y - f.P.y) * ab.y) / std::hypot(ab.x, ab.y), 0, 1e-6 * 11000);
        ++checked;
    }
    // Degenerate rounds are skipped, but at least 150 of the 200 must have been checked.
    EXPECT_GT(checked, 150);
}

TEST(TriangleFigure, FermatPointSeesEverySideAt120Degrees)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(0, 11000);
    int checked = 0;
    while (checked < 50) {
        const Pt a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)}, c{coord(rng), coord(rng)};
        const TriangleFigure f = figure(a, b, c);
        // An angle of 120 degrees or more puts the Fermat point on a vertex. Short sides make the
        // angle check too sensitive, so such triangles are drawn again.
        if (f.degenerate || angleAt(a, b, c) >= 119 || angleAt(b, a, c) >= 119 || angleAt(c, a, b) >= 119 ||
            std::min({dist(a, b), dist(b, c), dist(c, a)}) < 500)
            continue;
        const Pt F = point(f, graphics::kFermat);
        EXPECT_NEAR(angleAt(F, a, b), 120, 0.05);
        EXPECT_NEAR(angleAt(F, b, c), 120, 0.05);
        EXPECT_NEAR(angleAt(F, c, a), 120, 0.05);
        // The third line, B to the apex on CA, passes through F too.
        const auto& line = f.dl[graphics::kFermatB];
        ASSERT_TRUE(line);
        const double len = dist(line->from, line->to);
        // Cross product over length: F's perpendicular distance from the line.
        const double off = std::fabs((line->to.x - line->from.x) * (F.y - line->from.y) -
                                     (line->to.y - line->from.y) * (F.x - line->from.x)) / len;
        EXPECT_LT(off, 1.0);
        ++checked;
    }
}

TEST(TriangleFigure, EquilateralApexIsExactOnNearlyHorizontalSides)
{
    // AB with slope 0.001 (the old 1-twip walk overshot by hundreds of twips there), then
    // exactly horizontal and exactly vertical sides, each with C on either side.
    struct Case {
        Pt a, b, c;
    };
    const Case cases[] = {
        {{1000, 5000}, {9000, 5008}, {5000, 2000}}, {{1000, 5000}, {9000, 5008}, {5000, 8000}},
        {{1000, 5000}, {9000, 5000}, {4000, 3000}}, {{1000, 5000}, {9000, 5000}, {4000, 7000}},
        {{3000, 1000}, {3000, 7000}, {6000, 4000}}, {{3000, 1000}, {3000, 7000}, {500, 4000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c.x << ", " << k.c.y);
        const TriangleFigure f = figure(k.a, k.b, k.c);
        const double s = dist(k.a, k.b);
        // Expected apex: from the midpoint m, go s * sqrt(3) / 2 along the unit normal n, away
        // from C. For A(1000, 5000), B(9000, 5000), C(4000, 3000): n = (0, 1) and side = -2000, so
        // the apex is (5000, 11928.2).
        const Pt m{(k.a.x + k.b.x) / 2, (k.a.y + k.b.y) / 2};
        const Pt n{-(k.b.y - k.a.y) / s, (k.b.x - k.a.x) / s};
        const double side = n.x * (k.c.x - m.x) + n.y * (k.c.y - m.y);
        const double sign = side > 0 ? -1 : 1;
        const Pt exact{m.x + sign * n.x * s * std::sqrt(3.0) / 2, m.y + sign * n.y * s * std::sqrt(3.0) / 2};
        ASSERT_TRUE(f.dl[graphics::kApexAB1] && f.dl[graphics::kApexAB2] && f.dl[graphics::kFermatC]);
        EXPECT_LE(dist(f.dl[graphics::kApexAB1]->to, exact), 1.0);
        // Both apex lines on AB end at the same computed point.
        EXPECT_EQ(f.dl[graphics::kApexAB2]->to, f.dl[graphics::kApexAB1]->to);
        EXPECT_EQ(f.dl[graphics::kFermatC]->from, k.c);
        // Away from C: the apex and C on opposite sides of AB.
        const double apexSide = n.x * (exact.x - m.x) + n.y * (exact.y - m.y);
        EXPECT_LT(apexSide * side, 0);
    }
}

TEST(TriangleFigure, EquilateralTriangleHasOneCentre)
{
    const double h = 6000 * std::sqrt(3.0) / 2;
    const TriangleFigure f = figure({1000, 7000}, {7000, 7000}, {4000, 7000 - h});
    const Pt O = point(f, graphics::kCircumcentre);
    for (int i : {graphics::kOrthocentre, graphics::kCentroid, graphics::kNinePointCentre, graphics::kIncentre,
                  graphics::kLemoine, graphics::kFermat})
        EXPECT_LE(dist(point(f, i), O), 1e-6) << "pl(" << i << ")";
    const double R = f.cl[graphics::kCircumcircle]->radius;
    EXPECT_NEAR(f.cl[graphics::kIncircle]->radius, R / 2, 1e-6);
    EXPECT_NEAR(f.cl[graphics::kNinePointCircle]->radius, R / 2, 1e-6);
    // Angle readouts in degrees and radians, and 6000 as a length readout.
    EXPECT_EQ(f.tpos[1], "60. °");
    EXPECT_EQ(f.tpos[2], "1.047 rd");
    EXPECT_EQ(f.tpos[9], "6000");
}

TEST(TriangleFigure, IsoscelesBisectorMedianAndSymmedianCoincide)
{
    const TriangleFigure f = figure({5000, 1000}, {2000, 7000}, {8000, 7000});
    for (int line : {graphics::kMedianA, graphics::kBisectorA, graphics::kSymmedianA}) {
        ASSERT_TRUE(f.dl[static_cast<std::size_t>(line)]);
        // Apex A is above the base midpoint (5000, 7000), so the median, bisector and symmedian
        // from A all end there.
        EXPECT_NEAR(f.dl[static_cast<std::size_t>(line)]->to.x, 5000, 1e-9) << line;
        EXPECT_NEAR(f.dl[static_cast<std::size_t>(line)]->to.y, 7000, 1e-9) << line;
    }
}

TEST(TriangleFigure, RightAngleAtAPutsTheOrthocentreOnA)
{
    const TriangleFigure f = figure({2000, 2000}, {2000, 6000}, {7000, 2000});
    EXPECT_LE(dist(point(f, graphics::kOrthocentre), {2000, 2000}), 1e-9);
    // The altitude feet from B and C are A itself; the drawn ends are whole twips.
    EXPECT_EQ(f.dl[graphics::kAltitudeB]->to, (Pt{2000, 2000}));
    EXPECT_EQ(f.dl[graphics::kAltitudeC]->to, (Pt{2000, 2000}));
    EXPECT_EQ(f.tpos[0], "90° 0' 0''");
    // BC = hypot(4000, 5000) = 6403.12, shown without its fraction.
    EXPECT_EQ(f.tpos[11], "6403");  // BC = 6403.12..., truncated
}

TEST(TriangleFigure, PointPIsPulledOntoTheCircumcircle)
{
    // O is the midpoint of hypotenuse AC, (5000, 5000); R = hypot(2000, 2000) = 2828.43, so R * R
    // = 8000000.
    const Pt a{3000, 3000}, b{3000, 7000}, c{7000, 7000};  // O = (5000, 5000), R = 2828.43
    const double R = std::hypot(2000, 2000);
    struct Case {
        const char* what;
        Pt p, expected;
    };
    // For example, "inside above O" keeps x = 5600 and moves up to y = 5000 - sqrt(8000000 - 600 *
    // 600) = 2235.95.
    const Case cases[] = {
        {"far above O: the top of the circle", {5000, -40000}, {5000, 5000 - R}},
        {"outside, more to the side: moved sideways", {20000, 5500}, {5000 + std::sqrt(R * R - 500.0 * 500), 5500}},
        {"inside at O's height: onto the circle below", {4000, 5000}, {4000, 5000 + std::sqrt(R * R - 1e6)}},
        {"inside above O: straight up", {5600, 4000}, {5600, 5000 - std::sqrt(R * R - 360000)}},
        {"outside past the side: clamped to the circle's width", {40000, -90000}, {5000 + R, 5000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TriangleFigure f = figure(a, b, c, k.p);
        EXPECT_NEAR(f.P.x, k.expected.x, 1e-6);
        EXPECT_NEAR(f.P.y, k.expected.y, 1e-6);
    }
    // P on a vertex: the Simson line is the altitude from that vertex.
    const TriangleFigure f = figure(a, b, c, a);
    EXPECT_LE(dist(f.P, a), 1e-6);
    EXPECT_LE(dist(point(f, graphics::kFootAB), a), 1e-6);
    EXPECT_LE(dist(point(f, graphics::kFootCA), a), 1e-6);
    EXPECT_LE(dist(point(f, graphics::kFootBC), b), 1e-6);  // the right angle is at B
}

TEST(TriangleFigure, DegenerateTriangleKeepsTheDrawingAndEmptiesTheAngles)
{
    TriangleFigure f;
    graphics::tract(f, {4730, 3350}, {3350, 8030}, {7190, 5810}, {230, 7910}, ',');
    ASSERT_FALSE(f.degenerate);
    // The first proper figure is kept, and each degenerate case starts again from it.
    const TriangleFigure before = f;
    struct Case {
        const char* what;
        Pt a, b, c;
    };
    const Case cases[] = {
        {"A on B", {3350, 8030}, {3350, 8030}, {7190, 5810}},
        {"all three on one point", {100, 100}, {100, 100}, {100, 100}},
        {"collinear", {1000, 1000}, {3000, 2000}, {7000, 4000}},
        {"collinear on a vertical", {1000, 1000}, {1000, 2000}, {1000, 4000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        f = before;
        graphics::tract(f, k.a, k.b, k.c, before.P, ',');
        EXPECT_TRUE(f.degenerate);
        // The first nine readouts are emptied; tpos[9] keeps a value.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(f.tpos[static_cast<std::size_t>(i)], "") << i;
        // Every point stays where the proper triangle put it.
        EXPECT_EQ(f.pl, before.pl);
        EXPECT_EQ(f.cl[1]->radius, before.cl[1]->radius);
        EXPECT_EQ(f.P, before.P);
        EXPECT_FALSE(f.tpos[9].empty());
        // A fresh figure on the same points has nothing to show, and no NaN anywhere.
        TriangleFigure fresh;
        // A fresh figure has no earlier points to keep, so every point stays empty and no readout
        // may show "nan".
        graphics::tract(fresh, k.a, k.b, k.c, {0, 0}, ',');
        for (const auto& p : fresh.pl)
            EXPECT_FALSE(p.has_value());
        for (const auto& s : fresh.tpos)
            EXPECT_EQ(s.find("nan"), std::string::npos);
    }
}

TEST(TriangleFigure, AngleReadoutsTruncateAndRound)
{
    struct Case {
        double degrees;
        const char* dms;
        const char* deg;  // French separator
        const char* rad;
    };
    const Case cases[] = {
        {60.99, "60° 59' 24''", "61, °", "1,064 rd"},
        {60, "60° 0' 0''", "60, °", "1,047 rd"},
        {28.6478897565412, "28° 38' 52''", "28,6 °", ",5 rd"},  // half a radian
        {0.01, "0° 0' 36''", ", °", ", rd"},
        {179.99999, "179° 59' 59''", "180, °", "3,142 rd"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.degrees);
        EXPECT_EQ(graphics::angleDmsText(k.degrees), k.dms);
        EXPECT_EQ(graphics::angleDegreeText(k.degrees, ','), k.deg);
        EXPECT_EQ(graphics::angleRadianText(k.degrees / kDeg, ','), k.rad);
    }
}

TEST(TriangleFigure, OptionsShowTheirOwnElements)
{
    // The circumcircle belongs to two options, P only to the Simson line.
    EXPECT_TRUE(graphics::optionElements(2).circles[graphics::kCircumcircle]);
    EXPECT_TRUE(graphics::optionElements(6).circles[graphics::kCircumcircle]);
    EXPECT_TRUE(graphics::optionElements(6).pointP);
    // For each pool line, how many options show it. The first 30 are shown by exactly one option,
    // the rest by none.
    int shownBy[graphics::kPoolLines] = {};
    for (int o = 0; o < graphics::kTriangleOptions; ++o)
        for (int i = 0; i < graphics::kPoolLines; ++i)
            shownBy[i] += graphics::optionElements(o).lines[static_cast<std::size_t>(i)];
    for (int i = 0; i < graphics::kPoolLines; ++i)
        EXPECT_EQ(shownBy[i], i < 30 ? 1 : 0) << "dl(" << i << ")";
    EXPECT_STREQ(graphics::poolLabel(graphics::kIncentre), "I");
}

}  // namespace
