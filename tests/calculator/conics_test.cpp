// Lines through two points, parabolas through three, and the circle tool.
#include "calculator/conics.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace calculator;

TEST(Lines, ThroughTwoPoints)
{
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        LineThrough::Kind kind;
        double a, b, zero, wholeDeg;
    };
    const Case cases[] = {
        {"(1,3) (3,7)", 1, 3, 3, 7, LineThrough::Kind::Sloped, 2, 1, -0.5, 63},
        {"(0,2) (1,0)", 0, 2, 1, 0, LineThrough::Kind::Sloped, -2, 2, 1, -63},
        {"slope rounded to 8 decimals", 0, 0, 3, 1, LineThrough::Kind::Sloped, 0.33333333, 0, 0, 18},
        {"horizontal", 1, 2, 4, 2, LineThrough::Kind::Horizontal, 0, 2, 0, 0},
        {"vertical", 2, 1, 2, 5, LineThrough::Kind::Vertical, 0, 0, 0, 0},
        {"slope beyond the doubles: no line", 0, 0, 1e-300, 1e10, LineThrough::Kind::Vertical, 0, 0, 0, 0},
        {"intercept beyond the doubles: no line", 1e306, 0, 1.5e306, 1e308, LineThrough::Kind::Vertical, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineThrough l = lineThrough(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(l.kind, c.kind);
        EXPECT_DOUBLE_EQ(l.a, c.a);
        EXPECT_DOUBLE_EQ(l.b, c.b);
        EXPECT_DOUBLE_EQ(l.zero, c.zero);
        EXPECT_EQ(l.angleWholeDeg, c.wholeDeg);
        if (c.kind == LineThrough::Kind::Sloped) {
            EXPECT_DOUBLE_EQ(l.angleRad, std::atan(c.a));
        }
    }
}

TEST(Lines, ParabolaThroughThreePoints)
{
    const auto p = parabolaThrough(0, 2, 1, 0, 4, 6);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->a, 1);
    EXPECT_DOUBLE_EQ(p->b, -3);
    EXPECT_DOUBLE_EQ(p->c, 2);

    const auto flat = parabolaThrough(0, 1, 1, 3, 2, 5);  // on y = 2x + 1
    ASSERT_TRUE(flat.has_value());
    EXPECT_DOUBLE_EQ(flat->a, 0);
    EXPECT_DOUBLE_EQ(flat->b, 2);
    EXPECT_DOUBLE_EQ(flat->c, 1);

    EXPECT_FALSE(parabolaThrough(1, 1, 1, 2, 3, 3).has_value());  // two equal x: no parabola
}

TEST(Circle, OneValueWithTheChordGivesTheRest)
{
    struct Case {
        const char* what;
        int k;
        CircleBoxes in;
        double sagitta, radius, circumference;
    };
    const Case cases[] = {
        {"sagitta left", 2, {8, 2, std::nullopt, std::nullopt}, 2, 5, 31.41593},
        {"radius left", 3, {8, std::nullopt, 5, std::nullopt}, 2, 5, 31.41593},
        {"circumference left", 4, {8, std::nullopt, std::nullopt, 31.41593}, 2, 5, 31.41593},
        {"chord left: the sagitta decides", 1, {8, 2, 99, 1}, 2, 5, 31.41593},
        {"chord left: else the radius", 1, {8, std::nullopt, 5, 1}, 2, 5, 31.41593},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CircleBoxes out = circleAfterEdit(c.k, c.in);
        ASSERT_TRUE(out[1] && out[2] && out[3]);
        EXPECT_NEAR(*out[1], c.sagitta, 2e-6);
        EXPECT_NEAR(*out[2], c.radius, 2e-6);
        EXPECT_NEAR(*out[3], c.circumference, 1e-9);  // the box shows 7 digits
        EXPECT_EQ(*out[0], 8);
    }
}

TEST(Circle, ImpossibleValuesEmptyTheBoxesTheyFeed)
{
    // A sagitta of 0 leaves no radius nor circumference of an earlier sagitta.
    CircleBoxes out = circleAfterEdit(2, {8, 0, 7, 44});
    EXPECT_FALSE(out[2].has_value());
    EXPECT_FALSE(out[3].has_value());
    // A chord longer than the diameter: no sagitta, the circumference follows the radius.
    out = circleAfterEdit(3, {20, 1.5, 5, std::nullopt});
    EXPECT_FALSE(out[1].has_value());
    ASSERT_TRUE(out[3].has_value());
    EXPECT_NEAR(*out[3], 31.41593, 1e-9);
    // Without a chord nothing is computed.
    out = circleAfterEdit(2, {std::nullopt, 2, 3, std::nullopt});
    EXPECT_EQ(out[2], 3);
    EXPECT_FALSE(out[3].has_value());
    // A box holding a text that is not a number (NaN) computes nothing from it.
    const double junk = std::nan("");
    out = circleAfterEdit(3, {8, 2, junk, 31});
    EXPECT_FALSE(out[1].has_value());
    EXPECT_FALSE(out[3].has_value());
    out = circleAfterEdit(1, {junk, 2, 5, 31});
    EXPECT_EQ(out[1], 2);
    EXPECT_FALSE(out[2].has_value());
    EXPECT_FALSE(out[3].has_value());
}

}  // namespace
