// The solar-system animation: the key table, the default scale, Pluto's ellipse, the comet's
// tail pictures and the stacking by depth.
#include "astronomy/solar_system.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "shell/start_data.h"
#include "astronomy/shipped_series.h"

namespace {

using astronomy::SolarState;
using astronomy::Stacked;

using astronomy_test::shippedSeries;

TEST(SolarKeys, SpeedStepsInTenthsBelowOneDay)
{
    SolarState s;
    astronomy::solar_key(s, 32);
    EXPECT_EQ(s.step, 0);
    for (int i = 0; i < 10; ++i)
        astronomy::solar_key(s, 107);
    EXPECT_EQ(s.step, 0.9999999999999999);  // ten tenths in doubles, still below one
    astronomy::solar_key(s, 43);
    EXPECT_NEAR(s.step, 1.1, 1e-12);  // the eleventh press adds a tenth
    astronomy::solar_key(s, 43);
    EXPECT_NEAR(s.step, 2.1, 1e-12);  // the twelfth a whole day
    astronomy::solar_key(s, 45);
    astronomy::solar_key(s, 109);
    EXPECT_NEAR(s.step, 0.1, 1e-12);
    astronomy::solar_key(s, 109);
    astronomy::solar_key(s, 109);
    EXPECT_NEAR(s.step, -0.1, 1e-12);  // negative speeds run backwards
}

TEST(SolarKeys, DistanceAngleTiltLegendAndTrails)
{
    SolarState s;
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(astronomy::solar_key(s, 38).clearDrawing);
    EXPECT_EQ(s.distance, 3);
    astronomy::solar_key(s, 38);
    astronomy::solar_key(s, 38);
    EXPECT_EQ(s.distance, 2);  // stops at 2
    for (int i = 0; i < 30; ++i)
        astronomy::solar_key(s, 40);
    EXPECT_EQ(s.distance, 32);  // no upper limit

    astronomy::solar_key(s, 37);
    EXPECT_EQ(s.angle, 359);  // 0 - 1
    s.angle = 360;
    astronomy::solar_key(s, 39);
    EXPECT_EQ(s.angle, 1);  // 360 + 1

    for (int i = 0; i < 6; ++i)
        astronomy::solar_key(s, 114);
    EXPECT_NEAR(s.tilt, 0, 1e-15);  // 0.6 less six tenths leaves a trace of rounding
    for (int i = 0; i < 20; ++i)
        astronomy::solar_key(s, 115);
    EXPECT_DOUBLE_EQ(s.tilt, 0.8);
    for (int i = 0; i < 20; ++i)
        astronomy::solar_key(s, 114);
    EXPECT_DOUBLE_EQ(s.tilt, -0.8);

    auto effect = astronomy::solar_key(s, 112);
    EXPECT_TRUE(s.legend);
    EXPECT_TRUE(effect.showLegend);
    effect = astronomy::solar_key(s, 113);
    EXPECT_TRUE(s.trails);
    EXPECT_FALSE(effect.clearDrawing);
    effect = astronomy::solar_key(s, 113);
    EXPECT_FALSE(s.trails);
    EXPECT_TRUE(effect.clearDrawing);  // trails off clears them
    effect = astronomy::solar_key(s, 65);
    EXPECT_FALSE(effect.clearDrawing);
    EXPECT_FALSE(effect.showLegend);
}

TEST(SolarScale, OneAstronomicalUnitSpansHalfTheWindow)
{
    const double w = 12000, h = 9000;
    const auto frame = astronomy::solar_frame(shippedSeries(), 2451545, 36526, w, h, SolarState{});
    const auto& earth = frame.planets[2];
    ASSERT_TRUE(earth.placed);
    // Earth's x offset is kx R sin L with kx = W / 2 at the default distance.
    const double dx = earth.centreX() - w / 2;
    EXPECT_LE(std::abs(dx), w / 2 * 1.0168);
    EXPECT_GT(std::abs(dx), 0);
    EXPECT_DOUBLE_EQ(frame.sun.centreX(), w / 2);
    EXPECT_DOUBLE_EQ(frame.sun.centreY(), 0.6 * h / 2);
    EXPECT_DOUBLE_EQ(frame.sun.size, 600);
    // Doubling the distance halves the Sun and the orbits.
    SolarState far;
    far.distance = 20;
    const auto farFrame = astronomy::solar_frame(shippedSeries(), 2451545, 36526, w, h, far);
    EXPECT_DOUBLE_EQ(farFrame.sun.size, 300);
    EXPECT_NEAR(farFrame.planets[2].centreX() - w / 2, dx / 2, 1e-6);
}

TEST(SolarScale, AngleTurnsThePlanetsButNotPlutoOrTheComet)
{
    const double w = 12000, h = 9000;
    SolarState turned;
    turned.angle = 90;
    const auto a = astronomy::solar_frame(shippedSeries(), 2460000.5, 45000, w, h, SolarState{});
    const auto b = astronomy::solar_frame(shippedSeries(), 2460000.5, 45000, w, h, turned);
    EXPECT_GT(std::abs(a.planets[3].left - b.planets[3].left), 1);
    EXPECT_DOUBLE_EQ(a.planets[8].left, b.planets[8].left);
    EXPECT_DOUBLE_EQ(a.moons[6].left, b.moons[6].left);
    EXPECT_DOUBLE_EQ(a.comet.left, b.comet.left);
}

TEST(SolarBodies, PlutoOnItsEllipse)
{
    // theta = 2 pi JD / 90717.1 - pi / 2; r = 39.53 / (1 + 0.2482 cos theta); b = 17 sin(pi + theta).
    const double jd = 90717.09999999999 / 4;  // theta = 0
    const auto p = astronomy::pluto3(jd);
    EXPECT_NEAR(p.lDeg, 0, 1e-9);
    EXPECT_NEAR(p.bDeg, 0, 1e-9);
    EXPECT_NEAR(p.rAu, 39.53 / 1.2482, 1e-12);
    const auto q = astronomy::pluto3(90717.09999999999 / 2);  // theta = pi / 2
    EXPECT_NEAR(q.lDeg, 90, 1e-9);
    EXPECT_NEAR(q.bDeg, -17, 1e-9);
    EXPECT_NEAR(q.rAu, 39.53, 1e-9);
    const auto j2000 = astronomy::pluto3(2451545);
    EXPECT_GT(j2000.rAu, 39.53 / 1.2482 - 1e-9);
    EXPECT_LT(j2000.rAu, 39.53 / 0.7518 + 1e-9);
}

TEST(SolarBodies, CometTailPictures)
{
    struct Case {
        double dx, dy;
        int frame;
    };
    const Case cases[] = {
        {1, 0, 2},          // phi 0: a = 375 - 360 = 15
        {0, 1, 29},         // phi 90: a = 285
        {0, -1, 11},        // phi -90: a = 465 - 360 = 105
        {-1, 0, 20},        // phi 180: a = 195
        {1, -1, 7},         // phi -45: a = 420 - 360 = 60
    };
    for (const Case& c : cases)
        EXPECT_EQ(astronomy::comet_frame(100 + c.dx, 50 + c.dy, 100, 50), c.frame) << c.dx << "," << c.dy;
    const std::pair<double, int> angles[] = {{0, 1}, {9.99, 1}, {10, 2}, {355, 36}, {359.999, 36}, {360, 1}};
    for (const auto& [a, frame] : angles)
        EXPECT_EQ(astronomy::tail_frame(a), frame) << a;  // 360 exactly: the first picture, not a 37th
    for (int deg = 0; deg < 360; deg += 7) {
        const double r = deg * 3.14159265358979323846 / 180;
        const int f = astronomy::comet_frame(std::cos(r), std::sin(r), 0, 0);
        EXPECT_GE(f, 1);
        EXPECT_LE(f, 36);
    }
}

TEST(SolarDepth, StackingFromBackToFront)
{
    std::array<double, astronomy::kStackedCount> keys{};
    keys.fill(0.5);
    keys[static_cast<std::size_t>(Stacked::Sun)] = 0;
    keys[static_cast<std::size_t>(Stacked::Earth)] = -1;      // behind the Sun
    keys[static_cast<std::size_t>(Stacked::Moon)] = -0.9;     // just in front of the Earth
    keys[static_cast<std::size_t>(Stacked::Jupiter)] = 5;     // nearest
    keys[static_cast<std::size_t>(Stacked::Io)] = 5.2;
    keys[static_cast<std::size_t>(Stacked::Comet)] = 0.5;     // equal keys keep the table's order
    const auto order = astronomy::depth_order(keys);
    EXPECT_EQ(order[0], Stacked::Earth);
    EXPECT_EQ(order[1], Stacked::Moon);
    EXPECT_EQ(order[2], Stacked::Sun);
    EXPECT_EQ(order[3], Stacked::Mercury);
    EXPECT_EQ(order[16], Stacked::Jupiter);
    EXPECT_EQ(order[17], Stacked::Io);
    // Among the equal keys: Mercury, Venus, Mars, Saturn .. Comet, Pluto, Pluto's moon.
    const Stacked middle[] = {Stacked::Mercury, Stacked::Venus,    Stacked::Mars,     Stacked::Saturn,
                              Stacked::Uranus,  Stacked::Neptune,  Stacked::Europa,   Stacked::Ganymede,
                              Stacked::Callisto, Stacked::SaturnMoon, Stacked::Comet, Stacked::Pluto,
                              Stacked::PlutoMoon};
    for (std::size_t i = 0; i < std::size(middle); ++i)
        EXPECT_EQ(order[3 + i], middle[i]) << i;
}

TEST(SolarDepth, NearPlanetsGrowAndLeaveTheWindowWithTheirMoons)
{
    const double w = 12000, h = 9000;
    const auto frame = astronomy::solar_frame(shippedSeries(), 2451545, 36526, w, h, SolarState{});
    // grow = 0.5 ((1 + R cos L) / 2)^3: the depth key is R cos L.
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& p = frame.planets[i];
        ASSERT_TRUE(p.placed);
        const double grow = std::max(0.0, 0.5 * std::pow((1 + p.depth) / 2, 3));
        const double k[] = {0.38, 0.95, 1, 0.53, 11, 11, 4, 4};
        EXPECT_NEAR(p.size, grow * std::floor(k[i] * 400), 1e-9) << i;
        const bool inside = p.left >= 0 && p.left + p.size <= w && p.top >= 0 && p.top + p.size <= h;
        EXPECT_EQ(p.visible, inside) << i;
    }
    EXPECT_EQ(frame.moons[0].visible, frame.planets[2].visible);
    for (std::size_t m = 1; m <= 4; ++m)
        EXPECT_EQ(frame.moons[m].visible, frame.planets[4].visible);
    EXPECT_TRUE(frame.comet.visible);
    EXPECT_EQ(frame.trail.size(), 11u);
    // A planet far behind (R cos L below -1) has size 0.
    SolarState behind;
    for (int angle = 0; angle < 360; angle += 10) {
        behind.angle = angle;
        const auto f = astronomy::solar_frame(shippedSeries(), 2451545, 36526, w, h, behind);
        if (f.planets[4].depth < -1) {
            EXPECT_EQ(f.planets[4].size, 0);
        }
    }
}

}  // namespace
