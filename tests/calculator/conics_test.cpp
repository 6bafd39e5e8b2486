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

// Lengths are more than nothing; a box emptied takes what it gave with it; the box the others
// follow keeps what was typed.
TEST(Circle, LengthsOfNothingOrLessAndEmptiedBoxesGiveNothing)
{
    struct Case {
        const char* what;
        int k;
        CircleBoxes in;
        std::array<bool, 4> shown;
    };
    const Case cases[] = {
        {"a negative sagitta", 2, {10, -1, 7.25, 45.553}, {true, true, false, false}},
        {"an emptied sagitta", 2, {10, std::nullopt, 7.25, 45.553}, {true, false, false, false}},
        {"a negative radius", 3, {10, 1, -13, 81}, {true, false, true, false}},
        {"an emptied circumference", 4, {10, 1, 13, std::nullopt}, {true, false, false, false}},
        {"a chord of 0", 1, {0, 1, 13, 81}, {true, true, false, false}},
        {"an emptied chord", 1, {std::nullopt, 1, 13, 81}, {false, true, false, false}},
        {"a negative chord, the radius given", 3, {-10, std::nullopt, 13, std::nullopt}, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CircleBoxes out = circleAfterEdit(c.k, c.in);
        for (int i = 0; i < 4; ++i) {
            const bool value = out[i] && !std::isnan(*out[i]);
            const bool refused = out[i] && std::isnan(*out[i]);
            EXPECT_EQ(value || refused, c.shown[i]) << "box " << i + 1;
            if (value) {
                EXPECT_GT(*out[i], 0) << "box " << i + 1;
            }
        }
    }
    // Chord 8 with the sagitta of the larger arc: the sagitta stays, the radius follows it.
    const CircleBoxes major = circleAfterEdit(1, {8, 6, std::nullopt, std::nullopt});
    EXPECT_EQ(major[1], 6);
    ASSERT_TRUE(major[2].has_value());
    EXPECT_NEAR(*major[2], 13.0 / 3, 1e-6);
}

}  // namespace
