// The satellite between two planets: pulls, the dropped far pull, the speed's growth, the
// crash and the explosion's ticks, the launch, and the star field.
#include "games/two_planets.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using games::StarField;
using games::TwoPlanets;
using games::Vec2;

TEST(TwoPlanets, PullFallsWithTheSquareOfTheDistance)
{
    // Mass 1 at distance 1000: 666000 / 1000^2.
    const Vec2 a = games::pull(1 * games::kGmPerMass, {1000, 0}, {0, 0});
    EXPECT_NEAR(a.x, 0.666, 1e-12);
    EXPECT_EQ(a.y, 0);
    const Vec2 b = games::pull(3 * games::kGmPerMass, {0, 0}, {0, 2000});  // towards the planet: up
    EXPECT_NEAR(b.y, -3 * 0.666 / 4, 1e-12);
    // At the centre there is no pull (and no NaN).
    const Vec2 c = games::pull(games::kGmPerMass, {50, 50}, {50, 50});
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
}

TEST(TwoPlanets, TheFarPullIsDroppedOnlyBelowOnePercent)
{
    struct Case {
        const char* what;
        double nearDistance, farDistance;
        bool farDropped;
    };
    // Equal masses: the far pull is below 1 % once the satellite is more than ten times nearer.
    const Case cases[] = {
        {"ten and a half times nearer", 100, 1050, true},
        {"nine and a half times nearer", 100, 950, false},
        {"half way", 500, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 p{0, 0};
        Vec2 nearPull = games::pull(games::kGmPerMass, {c.nearDistance, 0}, p);
        Vec2 farPull = games::pull(games::kGmPerMass, {-c.farDistance, 0}, p);
        const Vec2 nearBefore = nearPull;
        // Either order of the two planets.
        Vec2 far2 = farPull, near2 = nearPull;
        games::drop_far_pull(farPull, nearPull);
        games::drop_far_pull(near2, far2);
        EXPECT_EQ(farPull.x == 0, c.farDropped);
        EXPECT_EQ(far2.x == 0, c.farDropped);
        EXPECT_EQ(nearPull.x, nearBefore.x);  // the near pull always stays
        EXPECT_EQ(near2.x, nearBefore.x);
    }
    // A satellite at one centre: the other pull stays.
    Vec2 zero{}, other = games::pull(games::kGmPerMass, {1000, 0}, {0, 0});
    games::drop_far_pull(zero, other);
    EXPECT_GT(other.x, 0);
}

TEST(TwoPlanets, SpeedGrowsByTheFactorAwayFromThePlanets)
{
    TwoPlanets g;
    g.mass1 = g.mass2 = 1;
    // Far planets on either side of the path: their pulls cancel and the distances hardly change.
    g.P1 = {0, -1e12};
    g.P2 = {0, 1e12};
    g.launch({0, 0}, {800, 0}, 12000, {0, 0});
    ASSERT_EQ(g.speed, 10);  // Int(150 x 800 / 12000)
    for (int i = 0; i < 1000; ++i) {
        const auto t = g.tick();
        ASSERT_TRUE(t.moved);
        ASSERT_FALSE(t.crashed);
    }
    EXPECT_NEAR(g.speed, 10 * std::pow(games::kSpeedGrowth, 1000), 1e-9);
    EXPECT_NEAR(g.speed / 10, 1.0177, 1e-4);  // about 1.8 % per 1000 ticks
    EXPECT_NEAR(g.heading, 0, 1e-12);
    EXPECT_EQ(g.score, 1000);
}

TEST(TwoPlanets, ThePullBendsThePathAndChangesTheSpeed)
{
    TwoPlanets g;
    g.mass1 = 1;
    g.mass2 = 1;
    g.P1 = {0, 1000};   // below the satellite
    g.P2 = {1e9, 0};
    g.launch({0, 0}, {0, 0}, 12000, {0, 0});  // at rest
    g.heading = 0;
    g.tick();
    // Falls 0.666 towards P1; the distance to P1 shrank by 0.666, so the speed grew by 0.666 / sqrt(1000).
    EXPECT_NEAR(g.p.y, 0.666, 1e-9);
    EXPECT_NEAR(g.p.x, 0, 1e-9);
    EXPECT_NEAR(g.speed, 0.666 / std::sqrt(1000.0) * games::kSpeedGrowth, 1e-6);
    EXPECT_NEAR(g.heading, -std::numbers::pi / 2, 1e-12);  // moving down the screen
}

TEST(TwoPlanets, CrashAtTheThresholdThenRestartAfterTwentyOneTicks)
{
    struct Case {
        const char* what;
        double distance;
        bool crash;
    };
    const Case cases[] = {{"at 0.44 of the height", 440, true}, {"just outside", 441, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoPlanets g;
        g.P1 = {5000, 5000};
        g.P2 = {20000, 5000};
        g.height1 = 1000;
        g.height2 = 600;
        g.launch({0, 0}, {0, 0}, 12000, {5000 + c.distance, 5000});
        // Moving away: the crash is judged from the distance before the move.
        g.heading = 0;
        g.speed = 50;
        const auto t = g.tick();
        EXPECT_EQ(t.crashed, c.crash);
        EXPECT_EQ(g.inFlight, !c.crash);
        EXPECT_EQ(g.score, 1);
    }
    TwoPlanets g;
    g.P1 = {0, 0};
    g.height1 = 1000;
    g.P2 = {50000, 0};
    g.launch({0, 0}, {0, 0}, 12000, {100, 0});
    ASSERT_TRUE(g.tick().crashed);
    const std::int64_t frozen = g.score;
    for (int i = 1; i <= 20; ++i) {
        const auto t = g.tick();
        EXPECT_FALSE(t.restart) << i;
        EXPECT_FALSE(t.moved) << i;
    }
    EXPECT_TRUE(g.tick().restart);
    EXPECT_EQ(g.score, frozen);
    EXPECT_FALSE(g.exploding);
}

TEST(TwoPlanets, LaunchFromTheAimLine)
{
    TwoPlanets g;
    g.launch({1000, 1000}, {1300, 600}, 12000, {1000, 1000});  // L = 500, up and to the right
    EXPECT_EQ(g.speed, 6);                                       // Int(6.25)
    EXPECT_NEAR(g.heading, std::atan2(0.8, 0.6), 0.1 * std::numbers::pi / 180);
    EXPECT_TRUE(g.inFlight);
    EXPECT_EQ(g.score, 0);
    // A zero-length line keeps the old heading.
    const double before = g.heading;
    g.launch({10, 10}, {10, 10}, 12000, {10, 10});
    EXPECT_EQ(g.heading, before);
    EXPECT_EQ(g.speed, 0);
}

TEST(TwoPlanets, HeadingFromTheDisplacement)
{
    const double pi = std::numbers::pi;
    const struct {
        Vec2 d;
        double heading;
    } cases[] = {{{1, 0}, 0}, {{0, -1}, pi / 2}, {{0, 1}, -pi / 2}, {{-1, 0}, pi}, {{0, 0}, 0},
                 {{1, -1}, pi / 4}, {{-1, 1}, pi + pi / 4}};
    for (const auto& c : cases)
        EXPECT_NEAR(games::heading_of(c.d), c.heading, 1e-12) << c.d.x << "," << c.d.y;
}

TEST(StarField, StarsFlyOutwardsAndComeBackWhenTheyLeave)
{
    const double w = 12000, h = 9000;
    float next = 0.999f;
    const platform::UniformDraw draw = [&next] { return next; };
    StarField f;
    f.init(w, h, draw);
    EXPECT_EQ(f.x[0], 11988);  // Int(0.999 x 12000)
    EXPECT_EQ(f.y[0], 8991);
    EXPECT_EQ(f.colour[0], 14);
    // Right of the centre: up to 5 units outwards on x, nothing on y.
    f.x[1] = 6100;
    f.y[1] = 4500;
    f.move(1, w, h, draw);
    EXPECT_EQ(f.x[1], 6104);  // Int(100 x 4.995 / 100)
    EXPECT_EQ(f.y[1], 4500);
    // Left and above the centre: moves to the left and up.
    f.x[2] = 3000;
    f.y[2] = 1500;
    f.move(2, w, h, draw);
    EXPECT_LT(f.x[2], 3000);
    EXPECT_LT(f.y[2], 1500);
    // At the centre: stays.
    f.x[3] = 6000;
    f.y[3] = 4500;
    f.move(3, w, h, draw);
    EXPECT_EQ(f.x[3], 6000);
    EXPECT_EQ(f.y[3], 4500);
    // Leaving on the right: placed afresh on x with a new colour, y moves on.
    f.x[4] = 11999;
    f.y[4] = 4500;
    f.colour[4] = 15;
    next = 0.5f;
    f.move(4, w, h, draw);
    EXPECT_EQ(f.x[4], 6000);
    EXPECT_EQ(f.colour[4], 14);  // table entry Int(3.5)
    for (int c : f.colour)
        EXPECT_TRUE(c == 14 || c == 15);
}

}  // namespace
