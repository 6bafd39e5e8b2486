// Ballistic 3D: the hit rate, the target's distance, size and drift, the flight's drop and
// wind, shots refused while one runs, and the impact judged where the target is at that time.
#include "games/ballistic_range.h"
#include "games/draws.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using games::BallisticRange;

int flyToTheEnd(BallisticRange& g)
{
    int ticks = 1;
    while (!g.fly(50))
        ++ticks;
    return ticks;
}

TEST(BallisticRange, HitRateInWholePercent)
{
    const struct {
        double hits, shots;
        int rate;
    } cases[] = {{3, 7, 42}, {0, 0, 0}, {0, 5, 0}, {2, 2, 100}, {1, 3, 33}};
    for (const auto& c : cases) {
        BallisticRange g;
        g.hits = c.hits;
        g.shots = c.shots;
        EXPECT_EQ(g.hitRate(), c.rate) << c.hits << "/" << c.shots;
    }
}

TEST(BallisticRange, NewTargetDistanceSizeAndWind)
{
    BallisticRange g;
    // distance 0.996 -> 100; wind 0.5 -> 251.25 twips at 0.25 turn; place; drift.
    g.newTarget(games_test::sequenceDraw({0.996f, 0.5f, 0.25f, 0.5f, 0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(g.distance, 100);
    EXPECT_EQ(g.targetSize, 150);
    EXPECT_DOUBLE_EQ(g.windStrength, 251.25);
    EXPECT_NEAR(g.windDirection, 3.14159265 / 2, 1e-6);
    EXPECT_DOUBLE_EQ(g.targetLeft, 0.1 * 10515 + 0.5 * 0.8 * 10515);
    EXPECT_DOUBLE_EQ(g.driftX, 0.5 * 150 * 0.2);
    EXPECT_DOUBLE_EQ(g.driftY, -0.5 * 150 * 0.2);
    EXPECT_FALSE(g.newTargetWanted);
    ASSERT_TRUE(g.shoot(0, 0));
    EXPECT_EQ(g.steps, 10000);

    // A distance below 10 is refused: the old distance and its size rule stay.
    BallisticRange h;
    h.distance = 40;
    h.newTarget(games_test::sequenceDraw({0.05f, 0.5f}));
    EXPECT_EQ(h.distance, 40);
    EXPECT_EQ(h.targetSize, 300);
    // No new target wanted: nothing drawn, the running shot cleared.
    h.shotRunning = true;
    const double left = h.targetLeft;
    h.newTarget(games_test::sequenceDraw({0.9f}));
    EXPECT_EQ(h.targetLeft, left);
    EXPECT_FALSE(h.shotRunning);
}

TEST(BallisticRange, WindlessDropGrowsWithTheCubeOfTheSteps)
{
    struct Case {
        int distance, steps;
        double about;
    };
    for (const Case& c : {Case{10, 5500, 277}, Case{100, 10000, 1667}}) {
        BallisticRange g;
        g.distance = c.distance;
        const double x = g.areaWidth / 2 + 1200, y = g.areaHeight / 2 - 900;
        ASSERT_TRUE(g.shoot(x, y));
        EXPECT_EQ(flyToTheEnd(g), (c.steps + 49) / 50);
        double sum = 0;
        for (int i = 1; i <= c.steps; ++i)
            sum += 1e-8 * double(i) * i / 2;
        EXPECT_NEAR(g.shellY - y, sum, 1e-6) << c.steps;
        EXPECT_NEAR(g.shellY - y, c.about, 0.5);
        EXPECT_NEAR(g.shellX, x, 1e-6);
        EXPECT_NEAR(g.shellSize, 75, 1e-6);
    }
}

TEST(BallisticRange, WindPushesSideways)
{
    BallisticRange g;
    g.windStrength = 400;
    g.windDirection = 3.14159265358979 / 2;  // the arrow along +x: the full push
    ASSERT_TRUE(g.shoot(g.areaWidth / 2, g.areaHeight / 2));
    flyToTheEnd(g);
    EXPECT_NEAR(g.shellX - g.areaWidth / 2, 0.0001 * 400 * 5500, 1e-6);
}

TEST(BallisticRange, ShotsAreRefusedUntilTheImpactIsCleared)
{
    BallisticRange g;
    g.newTarget(games_test::sequenceDraw({0.3f, 0.5f, 0.5f, 0.1f, 0.1f}));  // a target in the upper left
    ASSERT_TRUE(g.shoot(8000, 6000));
    EXPECT_FALSE(g.shoot(1, 1));  // in flight
    flyToTheEnd(g);
    EXPECT_FALSE(g.impact());
    EXPECT_FALSE(g.shoot(1, 1));  // explosion shown
    EXPECT_EQ(g.shots, 1);
    const double left = g.targetLeft, wind = g.windStrength;
    const int distance = g.distance;
    g.clearImpact(games_test::sequenceDraw({0.9f}));
    // A miss keeps the target, its distance and the wind.
    EXPECT_EQ(g.targetLeft, left);
    EXPECT_EQ(g.windStrength, wind);
    EXPECT_EQ(g.distance, distance);
    EXPECT_TRUE(g.targetShown);
    EXPECT_TRUE(g.shoot(1, 1));
}

TEST(BallisticRange, TheImpactIsJudgedWhereTheTargetIsThen)
{
    // Aimed at the target's place at the shot; it drifts 50 twips left per 100 ms meanwhile.
    BallisticRange g;
    g.targetSize = 300;
    g.targetLeft = 3000;
    g.targetTop = 3000;
    g.driftX = 50;
    const double dropAt5500 = 277.36;
    ASSERT_TRUE(g.shoot(3150, 3150 - dropAt5500));
    int tick = 0;
    while (!g.fly(50))
        if (++tick % 10 == 0)
            g.moveTarget();
    EXPECT_LT(g.targetLeft + g.targetSize, g.shellX);
    EXPECT_FALSE(g.impact());
    EXPECT_EQ(g.hits, 0);
    EXPECT_TRUE(g.targetShown);

    // Aimed where it will be: a hit, the target hides and a new one is drawn at the clearing.
    BallisticRange h;
    h.targetSize = 300;
    h.targetLeft = 3000;
    h.targetTop = 3000;
    h.driftX = 50;
    ASSERT_TRUE(h.shoot(3150 - 50 * 10, 3150 - dropAt5500));
    tick = 0;
    while (!h.fly(50))
        if (++tick % 10 == 0)
            h.moveTarget();
    EXPECT_TRUE(h.impact());
    EXPECT_EQ(h.hits, 1);
    EXPECT_EQ(h.shots, 1);
    EXPECT_FALSE(h.targetShown);
    h.clearImpact(games_test::sequenceDraw({0.5f, 0.5f, 0.5f, 0.1f, 0.1f}));
    EXPECT_TRUE(h.targetShown);
    EXPECT_EQ(h.distance, 50);
    EXPECT_NEAR(h.targetLeft, 0.1 * 10515 + 0.1 * 0.8 * 10515, 1e-3);
}

TEST(BallisticRange, ImpactOnTheTargetsEdgeHits)
{
    BallisticRange g;
    g.targetLeft = 1000;
    g.targetTop = 2000;
    g.targetSize = 200;
    const struct {
        double x, y;
        bool hit;
    } cases[] = {{1000, 2000, true}, {1200, 2200, true}, {1200.01, 2100, false}, {1100, 1999.99, false}};
    for (const auto& c : cases) {
        g.explosionShown = false;
        g.newTargetWanted = false;
        g.shellX = c.x;
        g.shellY = c.y;
        EXPECT_EQ(g.impact(), c.hit) << c.x << "," << c.y;
    }
}

TEST(BallisticRange, TargetDriftAndWrap)
{
    BallisticRange g;
    EXPECT_EQ(g.changeDrift(games_test::sequenceDraw({0.75f, 0.25f, 0.5f})), 5000);
    EXPECT_DOUBLE_EQ(g.driftX, 0.25 * g.targetSize * 0.2);
    EXPECT_DOUBLE_EQ(g.driftY, -0.25 * g.targetSize * 0.2);
    struct Case {
        double left, top, driftX, driftY, newLeft, newTop;
    };
    const double w = g.areaWidth, h = g.areaHeight;
    const Case cases[] = {
        {500, 500, 10, -10, 490, 510},
        {500, h - 505, 0, -10, 500, 0},      // below the bottom band: to the top
        {500, 5, 0, 10, 500, h - 500},       // above the top: to the bottom band
        {w - 5, 500, -10, 0, 0, 500},        // off the right: to the left
        {5, 500, 10, 0, w, 500},             // off the left: to the right edge
    };
    for (const Case& c : cases) {
        g.targetLeft = c.left;
        g.targetTop = c.top;
        g.driftX = c.driftX;
        g.driftY = c.driftY;
        g.moveTarget();
        EXPECT_DOUBLE_EQ(g.targetLeft, c.newLeft);
        EXPECT_DOUBLE_EQ(g.targetTop, c.newTop);
    }
}

}  // namespace
