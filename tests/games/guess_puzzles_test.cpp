// The guessing puzzles: the orbit and its hidden Sun, the barycentre, the homothety, the
// distance shown for a guess, and the cubic's coefficients and mark.
#include "games/guess_puzzles.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"
#include "games/draws.h"

namespace {

using namespace games;

using mathlib::kPi;

TEST(GuessPuzzles, GuessFoundWithinHalfTheMarker)
{
    const Point2 answer{1000, 1000};
    const struct {
        Point2 click;
        long long distance;
        bool found;
    } cases[] = {
        {{1112.9, 1000}, 112, true},
        {{1113.0, 1000}, 113, false},
        {{1000, 1000}, 0, true},
        {{1300, 1400}, 500, false},
    };
    for (const auto& c : cases) {
        const Guess g = guess(c.click, answer);
        EXPECT_EQ(g.distance, c.distance) << c.click.x;
        EXPECT_EQ(g.found, c.found) << c.click.x;
    }
}

TEST(GuessPuzzles, CircularOrbitTurnsEvenly)
{
    // e = 0: a circle of radius p, 0.035 radian per tick.
    const Orbit o = make_orbit(11775, 7875, games_test::sequenceDraw({0.5f, 0.3f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(o.e, 0);
    EXPECT_DOUBLE_EQ(o.p, 7875 / 8.0 + 0.5 * 7875 / 4);
    Orbit s = o;
    for (int i = 1; i <= 10; ++i) {
        s.step();
        EXPECT_NEAR(s.theta, 0.035 * i, 1e-12);
        const Point2 at = s.satellite();
        EXPECT_NEAR(std::hypot(at.x - o.sunX, at.y - o.sunY), o.p, 1e-9);
    }
    // The Sun leaves the circle inside the area.
    EXPECT_NEAR(o.sunX, o.p + 0.5 * (11775 - 2 * o.p), 1e-6);
    EXPECT_NEAR(o.sunY, o.p + 0.5 * (7875 - 2 * o.p), 1e-6);
}

TEST(GuessPuzzles, EllipticOrbitFitsTheAreaAndIsFastestNearTheSun)
{
    const double w = 11775, h = 7875;
    const Orbit o = make_orbit(w, h, games_test::sequenceDraw({0.1f, 0.6f, 0.95f, 0.3f, 0.7f}));
    ASSERT_GT(o.e, 0.6);
    for (int k = 0; k <= 360; ++k) {
        const Point2 at = o.at(k * 2 * kPi / 360);
        EXPECT_GE(at.x, -1e-6);
        EXPECT_LE(at.x, w + 1e-6);
        EXPECT_GE(at.y, -1e-6);
        EXPECT_LE(at.y, h + 1e-6);
    }
    // The angle gained per tick nearest the Sun and farthest from it differ by (r_far / r_near)^2.5.
    const auto stepFrom = [&o](double theta) {
        Orbit s = o;
        s.theta = theta;
        s.r = s.radius(theta);
        s.step();
        return s.theta - theta;
    };
    const double nearStep = stepFrom(o.omega + kPi / 2), farStep = stepFrom(o.omega - kPi / 2);
    EXPECT_NEAR(nearStep / farStep, std::pow((1 + o.e) / (1 - o.e), 2.5), 1e-9);
}

TEST(GuessPuzzles, WithNoRoomTheSunGoesToTheExtreme)
{
    // A circle of radius p on an area narrower and lower than it: the Sun at (p, p) whatever the draws.
    for (float r : {0.0f, 0.99f}) {
        const Orbit o = make_orbit(1000, 2000, games_test::sequenceDraw({0.5f, 0.2f, 0.0f, r, r}));
        EXPECT_DOUBLE_EQ(o.p, 500);
        EXPECT_NEAR(o.sunX, 500, 1e-9);
        EXPECT_NEAR(o.sunY, 500 + r * (2000 - 1000), 1e-3);
    }
    // Higher than the area (omega 0: farthest straight up): the Sun as low as the orbit's top allows.
    const Orbit tall = make_orbit(20000, 600, games_test::sequenceDraw({0.99f, 0.0f, 0.99f, 0.7f, 0.7f}));
    ASSERT_GT(tall.p / (1 - tall.e), 600);
    EXPECT_NEAR(tall.sunY, tall.p / (1 - tall.e), 1e-6);
}

TEST(GuessPuzzles, BarycentreIsTheMeanOfTheDrawnPoints)
{
    const Barycentre b = make_barycentre(1000, 500, games_test::sequenceDraw({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
    // Drawn for circles 1, 2, 3, 0, 4.
    EXPECT_NEAR(b.points[1].x, 100, 1e-4);
    EXPECT_NEAR(b.points[1].y, 100, 1e-4);
    EXPECT_NEAR(b.points[0].x, 700, 1e-4);
    EXPECT_NEAR(b.points[4].y, 500, 1e-4);
    double sx = 0, sy = 0;
    for (const Point2& p : b.points) {
        sx += p.x;
        sy += p.y;
    }
    EXPECT_NEAR(b.answer.x, sx / 5, 1e-9);
    EXPECT_NEAR(b.answer.y, sy / 5, 1e-9);
}

TEST(GuessPuzzles, HomothetyImagesFollowTheCentreAndRatio)
{
    const double w = 11775, h = 7875;
    const Homothety hm = make_homothety(w, h, platform::UniformSource(7).draw());
    EXPECT_GE(hm.centre.x, w / 2);
    EXPECT_LE(hm.centre.y, h - 400);
    EXPECT_GE(hm.k, 0.4);
    EXPECT_LT(hm.k, 0.8);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_LE(hm.points[i].x, w / 2);
        EXPECT_LE(hm.points[i].y, h / 2);
        EXPECT_NEAR(hm.images[i].x, hm.centre.x + hm.k * (hm.points[i].x - hm.centre.x), 1e-9);
        EXPECT_NEAR(hm.images[i].y, hm.centre.y + hm.k * (hm.points[i].y - hm.centre.y), 1e-9);
    }
}

TEST(GuessPuzzles, CubicCoefficientsHaveTwoDecimalsAndRandomSigns)
{
    // Values, then signs for a, b, c, d.
    const Cubic c = make_cubic(games_test::sequenceDraw({0.123f, 0.456f, 0.789f, 0.005f, 0.4f, 0.6f, 0.1f, 0.2f}));
    EXPECT_FLOAT_EQ(c.a, -0.12f);
    EXPECT_FLOAT_EQ(c.b, 0.46f);
    EXPECT_FLOAT_EQ(c.c, -0.79f);
    EXPECT_EQ(c.d, 0);  // -0.005 rounds to -0, kept as 0
    EXPECT_FALSE(std::signbit(c.d));
    EXPECT_NEAR(c.at(1), -0.12 + 0.46 - 0.79, 1e-6);
}

TEST(GuessPuzzles, MarkOutOfTwenty)
{
    const struct {
        double m;
        int mark;
    } cases[] = {{0, 20}, {1, 5}, {0.5, 11}, {1.9, 0}, {2, 0}, {3, 0}, {1e300, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cubic_mark(c.m), c.mark) << c.m;
    EXPECT_DOUBLE_EQ(cubic_x(0, 11775), -1);
    EXPECT_DOUBLE_EQ(cubic_x(11775, 11775), 1);
    EXPECT_DOUBLE_EQ(cubic_y(1, 7875), 0);
    EXPECT_DOUBLE_EQ(cubic_y(-1, 7875), 7875);
}

}  // namespace
