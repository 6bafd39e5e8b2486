// The triangle solver's rules and cascade, the placing of a solved triangle, and the angle
// rows' conversions.
#include "graphics/triangle_solver.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "platform/numtext.h"
#include "mathlib/trigo.h"

namespace {

using namespace graphics;

using mathlib::kPi;

// Builds the six elements in the order A, B, C, a, b, c; a 0 leaves an element not given, so
// elements(1, 0, 0, 0, 0, 10) gives only A and c.
TriangleElements elements(double A, double B, double C, double a, double b, double c)
{
    return {A, B, C, a, b, c};
}

// Applies the writes to the given elements.
TriangleElements solved(const TriangleElements& given)
{
    // Starts from the givens and overlays each write, so any element the solver does not write
    // keeps its given value.
    TriangleElements v = given;
    for (const SolverWrite& w : resol_triangle(given))
        v[w.element] = w.value;
    return v;
}

// The six values form one triangle: angles add up to π and follow the law of sines and
// the law of cosines.
void expectConsistent(const TriangleElements& v)
{
    // The angle sum is checked with an absolute tolerance because angles stay near 1 whatever the
    // scale of the sides.
    EXPECT_NEAR(v[kAngleA] + v[kAngleB] + v[kAngleC], kPi, 1e-12);
    for (int k = 0; k < 3; ++k) {
        // Law of sines: each side over the sine of its opposite angle must match a / sin A, within
        // a tolerance relative to a.
        EXPECT_NEAR(v[kSideA + k] / std::sin(v[kAngleA + k]), v[kSideA] / std::sin(v[kAngleA]), 1e-9 * v[kSideA]);
        // x is side k and y, z are the other two taken cyclically; for k = 1 this gives x = b, y =
        // c, z = a.
        const double x = v[kSideA + k], y = v[kSideA + (k + 1) % 3], z = v[kSideA + (k + 2) % 3];
        // Law of cosines for side x, with a tolerance relative to x² so large and small triangles
        // are judged alike.
        EXPECT_NEAR(x * x, y * y + z * z - 2 * y * z * std::cos(v[kAngleA + k]), 1e-9 * x * x) << k;
    }
}

TEST(TriangleSolver, ThreeSidesGiveTheAnglesOfTheRightTriangle)
{
    // Only the three sides are given, so exactly three writes are expected, one per angle, in the
    // order A, B, C.
    const auto writes = resol_triangle(elements(0, 0, 0, 3, 4, 5));
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].element, kAngleA);
    EXPECT_NEAR(writes[0].value, 0.643501108793284, 1e-14);
    EXPECT_EQ(writes[1].element, kAngleB);
    EXPECT_NEAR(writes[1].value, 0.927295218001612, 1e-14);
    EXPECT_EQ(writes[2].element, kAngleC);
    EXPECT_NEAR(writes[2].value, 1.5707963267949, 1e-14);
    // As the boxes show them, to the last of 15 digits.
    EXPECT_EQ(platform::formatNumber(writes[0].value, ','), "0,643501108793284");
    EXPECT_EQ(platform::formatNumber(writes[1].value, ','), "0,927295218001612");
    EXPECT_EQ(platform::formatNumber(writes[2].value, ','), "1,5707963267949");
}

TEST(TriangleSolver, EveryFirstGroupRuleSolvesATriangle)
{
    // An acute and an obtuse triangle; each rule is fed its three elements only. The obtuse
    // angle found by the arc cosine stays obtuse.
    const TriangleElements shapes[] = {
        elements(1.0, 1.2, kPi - 2.2, 0, 0, 0),
        elements(0.4, 2.1, kPi - 2.5, 0, 0, 0),
        elements(2.0, 0.5, kPi - 2.5, 0, 0, 0),
    };
    // Number of the rule, the three elements fed to it, and the element its first write must be;
    // e2 is a side next to the given angle and e3 the side facing it.
    struct Rule {
        int rule;
        TriangleElement e1, e2, e3;
        TriangleElement found;
    };
    // Rules 1 to 3 take an angle between two sides, rule 4 takes three sides, and rules 5 to 10
    // take an angle, a side next to it and the side facing it.
    const Rule rules[] = {
        {1, kAngleA, kSideC, kSideB, kSideA}, {2, kAngleB, kSideC, kSideA, kSideB},
        {3, kAngleC, kSideA, kSideB, kSideC}, {4, kSideA, kSideB, kSideC, kAngleA},
        {5, kAngleA, kSideC, kSideA, kSideB}, {6, kAngleA, kSideB, kSideA, kSideC},
        {7, kAngleB, kSideA, kSideB, kSideC}, {8, kAngleB, kSideC, kSideB, kSideA},
        {9, kAngleC, kSideB, kSideC, kSideA}, {10, kAngleC, kSideA, kSideC, kSideB},
    };
    for (TriangleElements full : shapes) {
        // Each side is 7 times the sine of its opposite angle, so the six values follow the law of
        // sines by construction. For the first shape, a = 7 sin 1 ≈ 5.89.
        for (int k = 0; k < 3; ++k)
            full[kSideA + k] = 7 * std::sin(full[kAngleA + k]);
        for (const Rule& r : rules) {
            SCOPED_TRACE(testing::Message() << "rule " << r.rule << ", A = " << full[kAngleA]);
            // Zero-initialised, so only the rule's three elements are given.
            TriangleElements given{};
            for (TriangleElement e : {r.e1, r.e2, r.e3})
                given[e] = full[e];
            const auto writes = resol_triangle(given);
            // Rules 5 to 10 take the larger root: the triangle is found when the given angle
            // faces the longer of the two sides.
            ASSERT_EQ(writes.size(), 3u);
            // Two triangles fit only when the facing side e3 is shorter than e2. In the first
            // shape, rule 5 has a ≈ 5.89 against c = 7 sin 2.2 ≈ 5.66, so it takes the exact check
            // below.
            if (r.rule >= 5 && full[r.e3] < full[r.e2]) {
                // Two triangles fit; the one found is whole and has the longer third side.
                const TriangleElements v = solved(given);
                expectConsistent(v);
                // The larger root gives a third side at least as long as the one in the shape,
                // give or take rounding.
                EXPECT_GE(v[r.found], full[r.found] - 1e-9);
                continue;
            }
            // With one triangle possible, the first write is the element the rule finds, and all
            // six values must match the shape.
            EXPECT_EQ(writes[0].element, r.found);
            const TriangleElements v = solved(given);
            for (int e = 0; e < 6; ++e)
                EXPECT_NEAR(v[static_cast<std::size_t>(e)], full[static_cast<std::size_t>(e)], 1e-9) << "element " << e;
        }
    }
}

TEST(TriangleSolver, TwoAnglesAndASideCascadeToAllSix)
{
    // A = B = 1 rad, c = 10: C = π − 2 and a = b.
    const TriangleElements v = solved(elements(1, 1, 0, 0, 0, 10));
    // A = B = 1 leaves C = π − 2 ≈ 1.1416 through the angle sum.
    EXPECT_NEAR(v[kAngleC], kPi - 2, 1e-15);
    EXPECT_NEAR(v[kSideA], 9.25407858840463, 1e-13);
    EXPECT_NEAR(v[kSideB], 9.25407858840463, 1e-13);
    // An exact comparison: the given side is never rewritten.
    EXPECT_EQ(v[kSideC], 10);
    expectConsistent(v);
    // Every pair of angles with every side.
    const TriangleElements full = elements(0.7, 1.1, kPi - 1.8, 7 * std::sin(0.7), 7 * std::sin(1.1),
                                           7 * std::sin(kPi - 1.8));
    // Indices 0 to 2 hold the angles, as elements() lays them out. Each of the nine runs drops one
    // angle and gives one side, so the missing angle must come from the sum and the other two
    // sides from the law of sines.
    for (int missing = 0; missing < 3; ++missing)
        for (int side = 0; side < 3; ++side) {
            SCOPED_TRACE(testing::Message() << "no angle " << missing << ", side " << side);
            TriangleElements given{};
            for (int k = 0; k < 3; ++k)
                if (k != missing)
                    given[static_cast<std::size_t>(k)] = full[static_cast<std::size_t>(k)];
            given[static_cast<std::size_t>(kSideA + side)] = full[static_cast<std::size_t>(kSideA + side)];
            const TriangleElements got = solved(given);
            for (int e = 0; e < 6; ++e)
                EXPECT_NEAR(got[static_cast<std::size_t>(e)], full[static_cast<std::size_t>(e)], 1e-12);
        }
}

TEST(TriangleSolver, AngleAndTwoSidesFindTheThirdSide)
{
    // A = 2 rad between b = c = 1: B = C = (π − 2) / 2, written after BC.
    const auto writes = resol_triangle(elements(2, 0, 0, 0, 1, 1));
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].element, kSideA);
    EXPECT_NEAR(writes[0].value, 2 * std::sin(1.0), 1e-14);
    EXPECT_EQ(writes[1].element, kAngleB);
    EXPECT_NEAR(writes[1].value, (kPi - 2) / 2, 1e-14);
    EXPECT_EQ(writes[2].element, kAngleC);
    EXPECT_NEAR(writes[2].value, (kPi - 2) / 2, 1e-14);
}

TEST(TriangleSolver, InputsWithoutATriangleWriteNothing)
{
    struct Case {
        const char* what;
        TriangleElements given;
    };
    // Cases worth tracing: in "opposite side too short" the height c sin A = 5 sin 1.2 ≈ 4.66
    // exceeds a = 1. In "flat triangle" 1 + 2 equals 3 exactly, and 4 rad exceeds π.
    const Case cases[] = {
        {"two angles adding up to more than π", elements(2, 1.5, 0, 0, 0, 10)},
        {"two angles adding up to exactly π", elements(kPi / 2, kPi / 2, 0, 0, 0, 10)},
        {"sides breaking the triangle inequality", elements(0, 0, 0, 1, 2, 5)},
        {"flat triangle", elements(0, 0, 0, 1, 2, 3)},
        {"angle of π or more", elements(4, 0, 0, 0, 1, 1)},
        {"negative side", elements(0, 0, 0, -3, 4, 5)},
        {"opposite side too short", elements(1.2, 0, 0, 1, 0, 5)},
        {"fewer than three givens", elements(1, 0, 0, 0, 0, 10)},
        {"nothing given", elements(0, 0, 0, 0, 0, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // An empty vector means no partial writes either, so the boxes keep what was typed.
        EXPECT_TRUE(resol_triangle(k.given).empty());
    }
}

TEST(TriangleSolver, TrianglesAtTheEdgesOfTheFormulasAreSolved)
{
    // Angles as the radian boxes hold them, to 15 digits.
    const double a30 = *platform::readNumber("0,523598775598299");
    struct Case {
        const char* what;
        TriangleElements given, full;
    };
    // h = 5√3 is the remaining leg when the hypotenuse is 10 and the side facing 30° is 5.
    const double h = 5 * std::sqrt(3.0);
    const Case cases[] = {
        {"30° facing the height: one right triangle (rule 5)", elements(a30, 0, 0, 5, 0, 10),
         elements(kPi / 6, kPi / 3, kPi / 2, 5, h, 10)},
        {"the same with 30° exact", elements(kPi / 6, 0, 0, 5, 0, 10), elements(kPi / 6, kPi / 3, kPi / 2, 5, h, 10)},
        {"30° facing the height (rule 6)", elements(a30, 0, 0, 5, 10, 0), elements(kPi / 6, kPi / 2, kPi / 3, 5, 10, h)},
        {"equilateral, sides of 1E300", elements(0, 0, 0, 1e300, 1e300, 1e300),
         elements(kPi / 3, kPi / 3, kPi / 3, 1e300, 1e300, 1e300)},
        {"equilateral, sides of 1E-300", elements(0, 0, 0, 1e-300, 1e-300, 1e-300),
         elements(kPi / 3, kPi / 3, kPi / 3, 1e-300, 1e-300, 1e-300)},
        {"3, 4, 5 in units of 1E200", elements(0, 0, 0, 3e200, 4e200, 5e200),
         elements(std::atan2(3, 4), std::atan2(4, 3), kPi / 2, 3e200, 4e200, 5e200)},
        {"a right angle between sides of 3E-300 and 4E-300 (rule 1)", elements(kPi / 2, 0, 0, 0, 4e-300, 3e-300),
         elements(kPi / 2, std::atan2(4, 3), std::atan2(3, 4), 5e-300, 4e-300, 3e-300)},
        {"two angles and a side of 1E300", elements(kPi / 3, kPi / 3, 0, 0, 0, 1e300),
         elements(kPi / 3, kPi / 3, kPi / 3, 1e300, 1e300, 1e300)},
    };
    // Sides of 1E300 and 1E-300 overflow to infinity or underflow to 0 when squared in a double,
    // so these cases require the results to come out finite and right at both scales.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TriangleElements v = solved(k.given);
        for (int e = 0; e < 6; ++e) {
            const double want = k.full[static_cast<std::size_t>(e)];
            // The tolerance is absolute for angles (e < kSideA) and relative to the expected value
            // for sides, so 1E-300 sides are not passed by a loose bound.
            EXPECT_NEAR(v[static_cast<std::size_t>(e)], want, 1e-13 * (e < kSideA ? 1.0 : want)) << "element " << e;
        }
    }
    // Rounding a hair past the right angle still has no triangle: the side facing 30° is
    // shorter than the height.
    EXPECT_TRUE(resol_triangle(elements(a30, 0, 0, 4.9999999, 0, 10)).empty());
}

TEST(TriangleSolver, FirstApplicableRuleWinsOverTheRest)
{
    // All six given and wrong: rule 1 (A, c, b) recomputes a, B and C from the first three.
    const auto writes = resol_triangle(elements(kPi / 2, 0.3, 0.3, 99, 3, 4));
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].element, kSideA);
    EXPECT_NEAR(writes[0].value, 5, 1e-14);
    EXPECT_EQ(writes[1].element, kAngleB);
    EXPECT_NEAR(writes[1].value, std::atan2(3, 4), 1e-14);
}

TEST(TriangleSolver, SolvedTriangleIsPlacedWithAPerimeterOf20000Twips)
{
    // Sides 3, 4, 5 with the right angle at C.
    const double A = std::atan2(3, 4);
    // Perimeter 12 scaled to 20000 twips gives 1666.67 per unit, so c becomes 8333 and b 6666, cut
    // to whole twips as the expected values show. Marker 0 sits 0.707 · 8333 right of the corner
    // (500, 1500) and marker 1 as far below it.
    const MarkerCorners m = solvedTriangleMarkers(A, 3, 4, 5);
    EXPECT_DOUBLE_EQ(m.left[0], 500 + 0.707 * 8333);
    EXPECT_DOUBLE_EQ(m.top[0], 1500);
    EXPECT_DOUBLE_EQ(m.left[1], 500);
    EXPECT_DOUBLE_EQ(m.top[1], 1500 + 0.707 * 8333);
    const double bx = m.left[1] - m.left[0], by = m.top[1] - m.top[0];
    const double cx = m.left[2] - m.left[0], cy = m.top[2] - m.top[0];
    EXPECT_NEAR(std::hypot(cx, cy), 6666, 1e-9);
    // The angle at marker 0 between the two sides drawn from it must be A. The loose 1E-3 allows
    // for whole-twip lengths and the rounded 0.707 factor.
    EXPECT_NEAR(std::acos((bx * cx + by * cy) / std::hypot(bx, by) / std::hypot(cx, cy)), A, 1e-3);
    // Sides whose sum is beyond the largest double are drawn as any other triangle.
    const MarkerCorners huge = solvedTriangleMarkers(kPi / 3, 1e308, 1e308, 1e308);
    EXPECT_DOUBLE_EQ(huge.left[0], 500 + 0.707 * 6666);
    EXPECT_DOUBLE_EQ(huge.top[1], 1500 + 0.707 * 6666);
    EXPECT_NEAR(std::hypot(huge.left[2] - huge.left[0], huge.top[2] - huge.top[0]), 6666, 1e-9);
    // Empty side boxes: all three markers on one corner.
    const MarkerCorners none = solvedTriangleMarkers(0, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(none.left[static_cast<std::size_t>(k)], 500);
        EXPECT_EQ(none.top[static_cast<std::size_t>(k)], 1500);
    }
}

TEST(AngleRow, ConversionsBetweenTheFiveForms)
{
    struct Case {
        const char* what;
        AngleField field;
        AngleRow before, after;
    };
    // Boxes run degrees, minutes, seconds, decimal, radians. Worked rows: 30° 15' 36" is 30 +
    // 15/60 + 36/3600 = 30.26, and 1° 30.5' 1.5" is 1 + 0.508333 + 0.000417 = 1.50875. A refused
    // or empty source empties the derived boxes, while AngleField::None changes nothing.
    const Case cases[] = {
        {"negative decimal: the minus for the whole angle", AngleField::Decimal, {"", "", "", "-10,5", ""},
         {"-10", "30", "0", "-10,5", "-0,183259571459405"}},
        {"negative under a degree: -0", AngleField::Decimal, {"", "", "", "-0,5", ""},
         {"-0", "30", "0", "-0,5", "-0,00872664625997165"}},
        {"the binary form of 10,1 is no second less", AngleField::Decimal, {"", "", "", "10,1", ""},
         {"10", "6", "0", "10,1", "0,176278254451427"}},
        {"seconds truncated", AngleField::Decimal, {"", "", "", "10,99999", ""},
         {"10", "59", "59", "10,99999", "0,191986043186451"}},
        {"π/3 read back from its 15 digits is 60", AngleField::Radians, {"", "", "", "", "1,0471975511966"},
         {"60", "0", "0", "60", "1,0471975511966"}},
        {"π/3 found from two angles read back", AngleField::Radians, {"", "", "", "", "1,04719755119659"},
         {"60", "0", "0", "60", "1,04719755119659"}},
        {"π/4 a little short", AngleField::Radians, {"", "", "", "", "0,785398163397448"},
         {"45", "0", "0", "45", "0,785398163397448"}},
        {"one radian keeps its digits", AngleField::Radians, {"", "", "", "", "1"},
         {"57", "17", "44", "57,2957795130823", "1"}},
        {"7 rad reduced once", AngleField::Radians, {"", "", "", "", "7"},
         {"41", "4", "13", "41,0704565915763", "0,716814692820414"}},
        {"degrees, minutes, seconds", AngleField::Seconds, {"30", "15", "36", "", ""},
         {"30", "15", "36", "30,26", "0,528136631653484"}},
        {"a minus before the degrees takes the whole angle", AngleField::Seconds, {"-10", "30", "36", "", ""},
         {"-10", "30", "36", "-10,51", "-0,183434104384604"}},
        {"-0 with minutes is negative", AngleField::Minutes, {"-0", "30", "", "", ""},
         {"-0", "30", "", "-0,5", "-0,00872664625997165"}},
        {"decimal minutes and seconds", AngleField::Minutes, {"1", "30,5", "1,5", "", ""},
         {"1", "30,5", "1,5", "1,50875", "0,0263326550894644"}},
        {"60 minutes are refused", AngleField::Minutes, {"1", "60", "", "12", "0,2"}, {"1", "60", "", "", ""}},
        {"negative seconds are refused", AngleField::Seconds, {"1", "0", "-1", "12", "0,2"}, {"1", "0", "-1", "", ""}},
        {"text after the minutes is refused", AngleField::Minutes, {"1", "30'", "", "12", "0,2"},
         {"1", "30'", "", "", ""}},
        {"400 degrees gives 40", AngleField::Degrees, {"400", "", "", "", ""},
         {"40", "", "", "40", "0,698131700797732"}},
        {"720 degrees gives 360", AngleField::Degrees, {"720", "", "", "", ""},
         {"360", "", "", "360", "6,28318530717959"}},
        {"360 stays", AngleField::Decimal, {"", "", "", "360", ""},
         {"360", "0", "0", "360", "6,28318530717959"}},
        {"empty degrees empty the decimal and radian boxes", AngleField::Minutes, {"", "20", "", "12", "0,2"},
         {"", "20", "", "", ""}},
        {"minutes that are not a number", AngleField::Minutes, {"1", "abc", "", "12", "0,2"},
         {"1", "abc", "", "", ""}},
        {"junk decimal empties the other forms", AngleField::Decimal, {"1", "2", "3", "abc", "9"},
         {"", "", "", "abc", ""}},
        {"empty radians empty the other forms", AngleField::Radians, {"1", "2", "3", "4", ""}, {"", "", "", "", ""}},
        {"no box of the row in use", AngleField::None, {"400", "", "", "", ""}, {"400", "", "", "", ""}},
        {"radians whose degrees overflow empty the other boxes", AngleField::Radians, {"1", "2", "3", "4", "-1E307"},
         {"", "", "", "", "-1E307"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AngleRow row = k.before;
        // Only the named field is read. The other boxes' old texts, such as "12" and "0,2", are
        // overwritten or emptied, never used.
        angleRowChanged(row, k.field, ',');
        // The five boxes are printed so a failing case shows the whole row.
        EXPECT_EQ(row, k.after) << row.deg << " | " << row.min << " | " << row.sec << " | " << row.dec << " | "
                                << row.rad;
    }
}

TEST(AngleRow, HugeValuesAreReducedInOneStep)
{
    // A value above a turn keeps its remainder. An exact multiple such as 720 gives 360, not 0,
    // and a negative value below a turn is left as it is.
    EXPECT_EQ(reduceAngle(400, 360), 40);
    EXPECT_EQ(reduceAngle(800, 360), 80);
    EXPECT_EQ(reduceAngle(720, 360), 360);
    EXPECT_EQ(reduceAngle(-30, 360), -30);
    // 1E300 is far beyond any exact multiple of 360, so only the range (0, 360] is checked.
    const double r = reduceAngle(1e300, 360);
    EXPECT_GT(r, 0);
    EXPECT_LE(r, 360);
    AngleRow row{"", "", "", "1E300", ""};
    // '.' as the separator lets std::stod read the boxes back.
    angleRowChanged(row, AngleField::Decimal, '.');
    const double dec = std::stod(row.dec);
    EXPECT_GT(dec, 0);
    EXPECT_LE(dec, 360);
    // The degrees box holds the whole part of the reduced decimal.
    EXPECT_EQ(std::stod(row.deg), std::floor(dec));
    EXPECT_FALSE(row.rad.empty());
}

}  // namespace
