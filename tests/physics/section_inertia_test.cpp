// Cross-section properties: the worked examples with either decimal separator, the texts the
// results are read back from, and every shape against sympy integrating over the shape.
#include "physics/section_inertia.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "physics/section_figure.h"

// Named: its helpers share names with other tests compiled in the same batch.
namespace section_inertia_test {

using physics::SectionTexts;

SectionTexts compute(int shape, std::array<std::string, 4> inputs, char sep = '.')
{
    SectionTexts boxes;
    physics::computeSection(shape, inputs, boxes, sep);
    return boxes;
}

struct Example {
    const char* what;
    int shape;
    std::array<std::string, 4> inputs;
    SectionTexts point, comma;  // A, Xc, Yc, Ixx', Iyy', Izz'
};

const Example kExamples[] = {
    {"circle d = 10", physics::kCircle, {"10", "", "", ""},
     {"78.5398163397448", "0", "0", "490.873852123405", "490.873852123405", "981.74770424681"},
     {"78,5398163397448", "0", "0", "490,873852123405", "490,873852123405", "981,74770424681"}},
    // Izz' is the sum of the two texts shown, hence its last digit.
    {"rectangle 20 x 10", physics::kRectangle, {"20", "10", "", ""},
     {"200", "10", "5", "1666.66666666667", "6666.66666666667", "8333.33333333334"},
     {"200", "10", "5", "1666,66666666667", "6666,66666666667", "8333,33333333334"}},
    {"triangle 30, 12, 6", physics::kTriangle, {"30", "12", "6", ""},
     {"180", "18", "8", "1440", "7560", "9000"},
     {"180", "18", "8", "1440", "7560", "9000"}},
    // Typed with a comma: 2,5 x 4 is read in full.
    {"rectangle 2,5 x 4", physics::kRectangle, {"2,5", "4", "", ""},
     {"10", "1.25", "2", "13.3333333333333", "5.20833333333333", "18.5416666666666"},
     {"10", "1,25", "2", "13,3333333333333", "5,20833333333333", "18,5416666666666"}},
};

TEST(SectionInertia, WorkedExamplesWithEitherSeparator)
{
    for (const Example& c : kExamples) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compute(c.shape, c.inputs, '.'), c.point);
        EXPECT_EQ(compute(c.shape, c.inputs, ','), c.comma);
    }
}

TEST(SectionInertia, PolygonCentroidIsHalfWidthAndInradius)
{
    struct Case {
        const char* n;
        double xc, yc;  // for a side of 2
    };
    const double r3 = 1 / std::tan(M_PI / 3), r4 = 1, r6 = std::sqrt(3.0);
    const Case cases[] = {
        {"3", 2 * std::cos(M_PI / 6) / std::sqrt(3.0), r3},  // half the side: 1
        {"4", 1, r4},                                         // square: half the side
        {"5", 1 / std::sin(M_PI / 5) * std::cos(M_PI / 10), 1 / std::tan(M_PI / 5)},
        {"6", 2, r6},  // hexagon on a side: vertex to vertex across, R = side
        {"8", 1 / std::tan(M_PI / 8), 1 / std::tan(M_PI / 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto t = compute(physics::kRegularPolygon, {"2", c.n, "", ""});
        EXPECT_NEAR(std::stod(t[physics::kXc]), c.xc, 1e-12);
        EXPECT_NEAR(std::stod(t[physics::kYc]), c.yc, 1e-12);
        EXPECT_EQ(t[physics::kIyy], t[physics::kIxx]);
    }
    EXPECT_NEAR(std::stod(compute(physics::kRegularPolygon, {"2", "3", "", ""})[physics::kXc]), 1, 1e-12);
}

TEST(SectionInertia, RefusedInputsAndFailedStepsEmptyTheirBoxes)
{
    // A polygon of 0 sides divides by zero everywhere: no box keeps its earlier text.
    SectionTexts boxes = {"a", "b", "c", "7", "8", "z"};
    physics::computeSection(physics::kRegularPolygon, {"5", "0", "", ""}, boxes, '.');
    EXPECT_EQ(boxes, SectionTexts{});

    // Dimensions of nothing or less, a web wider than its flanges, sides that are not a whole
    // number of 3 or more, an empty dimension: no box keeps its earlier text.
    struct Refused {
        physics::SectionShape shape;
        std::array<std::string, 4> inputs;
    };
    const Refused refused[] = {
        {physics::kTSection, {"0", "10", "2", "0"}},  {physics::kTSection, {"10", "10", "2", "12"}},
        {physics::kISection, {"10", "10", "2", "11"}}, {physics::kUSection, {"10", "10", "2", "6"}},
        {physics::kRegularPolygon, {"5", "2", "", ""}}, {physics::kRegularPolygon, {"5", "4.5", "", ""}},
        {physics::kCircle, {"-10", "", "", ""}},       {physics::kRectangle, {"", "10", "", ""}},
        {physics::kTriangle, {"30", "-12", "6", ""}},  {physics::kRectangle, {"20", "1,2,3", "", ""}},
    };
    for (const Refused& r : refused) {
        boxes = {"1", "2", "3", "4", "5", "6"};
        physics::computeSection(r.shape, r.inputs, boxes, '.');
        EXPECT_EQ(boxes, SectionTexts{}) << r.shape << " " << r.inputs[0] << " " << r.inputs[1] << " " << r.inputs[2]
                                         << " " << r.inputs[3];
    }
    // A web as wide as the flanges is a rectangle; the U's two webs fill its width.
    EXPECT_EQ(compute(physics::kISection, {"10", "10", "2", "10"})[physics::kArea], "140");
    EXPECT_EQ(compute(physics::kUSection, {"10", "10", "2", "5"})[physics::kArea], "120");
    // The triangle's apex may stand beyond either end of the base; an empty offset is 0.
    EXPECT_EQ(compute(physics::kTriangle, {"30", "12", "", ""})[physics::kXc], "20");
    EXPECT_EQ(compute(physics::kTriangle, {"30", "12", "-6", ""})[physics::kXc], "22");

    // A text that is not a number computes nothing.
    for (const char* junk : {"abc", "20mm", "1 2"}) {
        boxes = {"1", "2", "3", "4", "5", "6"};
        physics::computeSection(physics::kRectangle, {junk, "10", "", ""}, boxes, '.');
        EXPECT_EQ(boxes, SectionTexts{}) << junk;
    }
    // An unused box may hold anything.
    EXPECT_EQ(compute(physics::kRectangle, {"20", "10", "abc", ""})[physics::kArea], "200");

    // Outside the seven shapes nothing is written.
    boxes = {"1", "2", "3", "4", "5", "6"};
    physics::computeSection(7, {"1", "1", "1", "1"}, boxes, '.');
    EXPECT_EQ(boxes, (SectionTexts{"1", "2", "3", "4", "5", "6"}));
}

// Integrates 1, x, y, x^2 and y^2 over each shape (triangles mapped onto the unit triangle, the
// circle in polar coordinates) and prints A, Xc, Yc, Ixx', Iyy' in the window's references.
const char* const kSympyScript = R"PY(
import sys
import sympy as sp
u, v, x, y, rho, t = sp.symbols('u v x y rho t')
X0, Y0, X1, Y1, X2, Y2 = sp.symbols('X0 Y0 X1 Y1 X2 Y2')
xs = X0 + u * (X1 - X0) + v * (X2 - X0)
ys = Y0 + u * (Y1 - Y0) + v * (Y2 - Y0)
jac = (X1 - X0) * (Y2 - Y0) - (X2 - X0) * (Y1 - Y0)
MOMENTS = [sp.integrate(sp.integrate(f * jac, (v, 0, 1 - u)), (u, 0, 1)).expand()
           for f in (1, xs, ys, xs**2, ys**2)]

def tri(p0, p1, p2):
    s = {X0: p0[0], Y0: p0[1], X1: p1[0], Y1: p1[1], X2: p2[0], Y2: p2[1]}
    m = [e.subs(s) for e in MOMENTS]
    return m if m[0] >= 0 else [-q for q in m]

def rects(rs):
    tris = []
    for (a, b, c, d) in rs:  # x from a to b, y from c to d
        tris += [((a, c), (b, c), (b, d)), ((a, c), (b, d), (a, d))]
    return tris

def result(ms, xref, yref, ysign):
    A = sum(m[0] for m in ms); Sx = sum(m[1] for m in ms); Sy = sum(m[2] for m in ms)
    Ixx0 = sum(m[4] for m in ms); Iyy0 = sum(m[3] for m in ms)
    xc, yc = Sx / A, Sy / A
    return [A, xc - xref, ysign * (yc - yref), Ixx0 - A * yc**2, Iyy0 - A * xc**2]

for line in sys.stdin:
    f = line.split()
    shape = int(f[0]); e = [sp.Rational(q) for q in f[1:]]
    if shape == 0:
        R = e[0] / 2
        ms = [[sp.integrate(sp.integrate(g * rho, (rho, 0, R)), (t, 0, 2 * sp.pi)) for g in
               (1, rho * sp.cos(t), rho * sp.sin(t), (rho * sp.cos(t))**2, (rho * sp.sin(t))**2)]]
        out = result(ms, 0, 0, 1)
    elif shape == 2:
        b, n = e[0], int(e[1])
        R = b / (2 * sp.sin(sp.pi / n)); r = b / (2 * sp.tan(sp.pi / n))
        pts = [(R * sp.cos(-sp.pi / 2 - sp.pi / n + 2 * sp.pi * k / n),
                r + R * sp.sin(-sp.pi / 2 - sp.pi / n + 2 * sp.pi * k / n)) for k in range(n)]
        left = min(p[0] for p in pts)
        ms = [tri((0, r), pts[k], pts[(k + 1) % n]) for k in range(n)]
        out = result(ms, left, 0, 1)
    elif shape == 5:
        b, d, a = e[0], e[1], e[2]
        out = result([tri((0, 0), (b, 0), (b - a, d))], 0, d, -1)
    else:
        b = e[0]; h = e[1]
        if shape == 3:
            rs = [(0, b, 0, h)]; top = None
        else:
            d, e1, e2 = e[1], e[2], e[3]
            top = 0  # y grows downwards from the top edge
            if shape == 1:
                rs = [(0, b, 0, e1), ((b - e2) / 2, (b + e2) / 2, e1, e1 + d), (0, b, e1 + d, 2 * e1 + d)]
            elif shape == 4:
                rs = [(0, b, 0, e1), ((b - e2) / 2, (b + e2) / 2, e1, e1 + d)]
            else:
                rs = [(0, b, 0, e1), (0, e2, e1, e1 + d), (b - e2, b, e1, e1 + d)]
        ms = [tri(*q) for q in rects(rs)]
        out = result(ms, 0, 0, 1)
    print(' '.join(repr(float(sp.N(q, 30))) for q in out))
)PY";

TEST(SectionInertia, EveryShapeMatchesSympyIntegration)
{
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> tenths(10, 400);
    const auto len = [&] { return tenths(rng) / 10.0; };
    struct Case {
        int shape;
        std::array<std::string, 4> inputs;
    };
    std::vector<Case> cases;
    const auto text = [](double x) {
        std::ostringstream s;
        s << x;
        return s.str();
    };
    for (int round = 0; round < 3; ++round) {
        const double b = len() + 10, d = len(), e1 = len() / 4 + 0.5, e2 = std::min(len() / 4 + 0.5, b - 1);
        cases.push_back({physics::kCircle, {text(len()), "", "", ""}});
        cases.push_back({physics::kISection, {text(b), text(d), text(e1), text(e2)}});
        cases.push_back({physics::kRegularPolygon, {text(len()), std::to_string(3 + round * 2 + (round == 2)), "", ""}});
        cases.push_back({physics::kRectangle, {text(b), text(d), "", ""}});
        cases.push_back({physics::kTSection, {text(b), text(d), text(e1), text(e2)}});
        cases.push_back({physics::kTriangle, {text(b), text(d), text(len() / 2), ""}});
        cases.push_back({physics::kUSection, {text(b), text(d), text(e1), text(std::min(e2, b / 3))}});
    }
    std::vector<std::string> input;
    for (const Case& c : cases) {
        std::string line = std::to_string(c.shape);
        for (const std::string& s : c.inputs)
            line += ' ' + (s.empty() ? std::string("0") : s);
        input.push_back(line);
    }
    SKIP_IF_ABSENT(reftool::absentPython({"sympy"}, "python3-sympy"));
    const auto out = reftool::runPython(kSympyScript, input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(input[i]);
        const auto t = compute(cases[i].shape, cases[i].inputs);
        std::istringstream expected((*out)[i]);
        for (int box = 0; box < 5; ++box) {
            double want = 0;
            expected >> want;
            EXPECT_NEAR(std::stod(t[static_cast<std::size_t>(box)]), want, 1e-11 * std::max(1.0, std::fabs(want)))
                << "box " << box;
        }
        EXPECT_NEAR(std::stod(t[physics::kIzz]), std::stod(t[physics::kIxx]) + std::stod(t[physics::kIyy]),
                    1e-9 * std::stod(t[physics::kIzz]));
    }
}

TEST(SectionFigure, CentroidsAndMarksOfTheLargePicture)
{
    // Square: centre of its box; hexagon: centre of its bounding box too.
    const auto square = physics::polygonCentroid({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_DOUBLE_EQ(square.x, 2);
    EXPECT_DOUBLE_EQ(square.y, 2);
    for (int shape = 0; shape < physics::kSectionShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        const auto small = physics::sectionFigure(shape, false);
        const auto large = physics::sectionFigure(shape, true);
        ASSERT_EQ(small.outlines.size(), 1u);
        EXPECT_TRUE(small.labels.empty());
        // The picture's dimensions are the letters of the shape's inputs.
        const auto inputs = physics::sectionInputs(shape);
        for (const auto& in : inputs) {
            const std::string caption = in.caption;
            const auto open = caption.find('(');
            if (open == std::string::npos)
                continue;
            const std::string letter = caption.substr(open + 1, caption.find(')') - open - 1);
            const bool shown = std::any_of(large.labels.begin(), large.labels.end(), [&](const auto& l) {
                return l.text == letter || l.text.rfind(letter + " ", 0) == 0;
            });
            EXPECT_TRUE(shown) << letter;
        }
        int axes = 0;
        for (const auto& s : large.segments)
            axes += s.kind == physics::FigureSegment::Axis;
        EXPECT_EQ(axes, 2);
        const double cx = large.centroid.x, cy = large.centroid.y;
        EXPECT_TRUE(cx > 10 && cx < 90 && cy > 10 && cy < 90);
    }
    // The hexagon rests on a side: its centroid is its centre, at the inradius above the base.
    const auto hex = physics::sectionFigure(physics::kRegularPolygon, false);
    double minY = 100;
    for (const auto& p : hex.outlines.front())
        minY = std::min(minY, p.y);
    EXPECT_NEAR(hex.centroid.y - minY, 17 * std::sqrt(3.0), 1e-9);
}

}  // namespace section_inertia_test