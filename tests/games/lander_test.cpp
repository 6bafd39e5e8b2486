// The rocket lander's tick: landing and crash rules at the pad, thrust and fuel, the keys'
// precedence, the wraps, free fall and the speed cap.
#include "games/lander.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using games::Lander;
using Outcome = Lander::Outcome;

// A ship at rest with its bottom at `bottom`, its left edge at `left`; the pad from 5000 to 6000.
Lander shipAt(int left, int bottom, int speed)
{
    Lander s;
    s.padX1 = 5000;
    s.padX2 = 6000;
    s.left = left;
    s.top = bottom - s.height;
    s.speed = speed;
    s.vy = speed;
    return s;
}

TEST(Lander, LandingAndCrashAtThePad)
{
    const int y = 8100;
    struct Case {
        const char* what;
        int left, bottom, speed;
        Outcome outcome;
    };
    const Case cases[] = {
        {"speed 30 lands", 5200, y - 10, 30, Outcome::Landed},
        {"speed 31 does not land yet", 5200, y - 10, 31, Outcome::Flying},
        {"just below the level still lands", 5200, y + 19, 0, Outcome::Landed},
        {"20 below the level crashes", 5200, y + 20, 0, Outcome::Crashed},
        {"20 above the level flies on", 5200, y - 20, 0, Outcome::Flying},
        {"right edge over the pad's left end", 5000 - 479, y + 1, 0, Outcome::Landed},
        {"right edge on X1 is not over the pad", 5000 - 480, y + 1, 0, Outcome::Crashed},
        {"left edge on X2 is not over the pad", 6000, y + 1, 0, Outcome::Crashed},
        {"beside the pad, on the level", 2000, y, 0, Outcome::Flying},
        {"beside the pad, below the level", 2000, y + 1, 0, Outcome::Crashed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lander s = shipAt(c.left, c.bottom, c.speed);
        EXPECT_EQ(s.tick(false, false, false), c.outcome);
    }
}

TEST(Lander, FastOverThePadCrashesOneTickLater)
{
    Lander s = shipAt(5200, 8100 - 10, 35);
    ASSERT_EQ(s.tick(false, false, false), Outcome::Flying);
    EXPECT_EQ(s.top + s.height, 8100 + 25);
    EXPECT_EQ(s.tick(false, false, false), Outcome::Crashed);
}

TEST(Lander, FreeFallAndTheSpeedCap)
{
    Lander s;
    s.padX1 = 20000;  // far away: nothing to land on
    s.padX2 = 21000;
    s.padY = 1000000;
    std::vector<int> vy;
    for (int i = 0; i < 4; ++i) {
        vy.push_back(s.vy);
        s.tick(false, false, false);
    }
    EXPECT_EQ(vy, (std::vector<int>{2, 7, 12, 17}));
    s.vy = 149;
    s.tick(false, false, false);
    EXPECT_EQ(s.vy, 149 + 5);  // 149 shown: still grows
    s.tick(false, false, false);
    EXPECT_EQ(s.speed, 154);
    EXPECT_EQ(s.vy, 154);  // 150 or more shown: capped
}

TEST(Lander, ThrustBuildsUpAndUsesFuel)
{
    Lander s;
    s.padY = 1000000;
    std::vector<int> ay;
    for (int i = 0; i < 6; ++i) {
        s.tick(true, false, false);
        ay.push_back(s.ay);
    }
    EXPECT_EQ(ay, (std::vector<int>{4, 3, 2, 1, 0, -1}));
    EXPECT_EQ(s.fuel, 494);
    EXPECT_TRUE(s.flame);
    // Released: gravity again, the flame out, vx back towards 0 by 2.
    s.vx = -5;
    s.tick(false, false, false);
    EXPECT_EQ(s.ay, 5);
    EXPECT_EQ(s.vx, -3);
    EXPECT_FALSE(s.flame);
}

TEST(Lander, NoThrustWithoutFuel)
{
    Lander s;
    s.padY = 1000000;
    s.fuel = 0;
    s.vx = 3;
    s.tick(true, true, false);
    EXPECT_FALSE(s.flame);
    EXPECT_EQ(s.ay, 5);
    EXPECT_EQ(s.ax, 0);
    EXPECT_EQ(s.vx, 1);
    EXPECT_EQ(s.fuel, 0);
}

TEST(Lander, SideThrusters)
{
    Lander s;
    s.padY = 1000000;
    s.tick(false, true, true);  // both: right wins
    EXPECT_EQ(s.tx, 1);
    EXPECT_EQ(s.ax, 1);
    // Up and right, then right released while up is held: the push to the right stays.
    Lander t;
    t.padY = 1000000;
    t.tick(true, false, true);
    t.tick(true, false, false);
    EXPECT_EQ(t.tx, 1);
    EXPECT_EQ(t.ax, 2);
    EXPECT_EQ(t.ty, -1);
    t.tick(false, false, false);  // nothing held: all thrust gone
    EXPECT_EQ(t.tx, 0);
    EXPECT_EQ(t.ax, 0);
}

TEST(Lander, WrapsAndTopClamp)
{
    Lander s;
    s.padY = 1000000;
    s.left = s.areaWidth - 2;
    s.vx = 5;
    s.tick(false, false, false);
    EXPECT_EQ(s.left, 0);
    s.left = -s.width + 2;
    s.vx = -5;
    s.tick(false, false, false);
    EXPECT_EQ(s.left, s.areaWidth);
    s.top = 3;
    s.vy = -10;
    s.ay = 1;
    s.tick(false, false, false);
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.vy, 2 + 5);  // 2, then gravity
}

TEST(Lander, DepartPlacesShipAndPad)
{
    Lander s;
    s.fuel = 3;
    s.vx = 9;
    s.flame = true;
    const float draws[] = {0.5f, 0.25f};
    int k = 0;
    s.depart([&] { return draws[k++ % 2]; });
    EXPECT_EQ(s.left, 5200 + 1000);
    EXPECT_EQ(s.padX1, 1000 + 2563);  // Int(0.25 x 10255)
    EXPECT_EQ(s.padX2, s.padX1 + 1000);
    EXPECT_EQ(s.top, 240);
    EXPECT_EQ(s.fuel, 500);
    EXPECT_EQ(s.vy, 2);
    EXPECT_EQ(s.vx, 0);
    EXPECT_FALSE(s.flame);
}

}  // namespace
