// The moons of Jupiter and Saturn for the sketches: day counts, Meeus's example of the Galilean
// moons, the Saturn model's dates, ring tilts and moon sizes.
#include "astronomy/satellite_sketch.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(JupiterSketch, DayCountFromJ2000)
{
    EXPECT_DOUBLE_EQ(astronomy::jupiter_millennia(2000, 1, 1, 0.5) * 365250, 0);
    EXPECT_NEAR(astronomy::jupiter_millennia(2004, 3, 1, 0.5) * 365250, 1521, 1e-9);
    // 2100 is no leap year: 28 February and 1 March are one day apart.
    EXPECT_NEAR((astronomy::jupiter_millennia(2100, 3, 1, 0) - astronomy::jupiter_millennia(2100, 2, 28, 0)) * 365250, 1,
                1e-9);
}

// Meeus, Astronomical Algorithms, example 44.a: 1992 December 16 at 0h UT, X in Jupiter's
// equatorial radii, positive to the west.
TEST(JupiterSketch, GalileanMoonsNearMeeusExample44a)
{
    const auto sys = astronomy::jupiter_moons(astronomy::jupiter_millennia(1992, 12, 16, 0));
    const double meeus[] = {-3.44, +7.44, +1.24, +7.08};
    const char* names[] = {"IO", "EUROPE", "GANYMEDE", "CALLISTO"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(sys.moons[i].name, names[i]);
        EXPECT_NEAR(sys.moons[i].offsetRadii, meeus[i], 0.8);
        EXPECT_EQ(sys.moons[i].offsetRadii > 0, meeus[i] > 0);
        // Offsets are rounded to hundredths.
        EXPECT_NEAR(sys.moons[i].offsetRadii * 100, std::round(sys.moons[i].offsetRadii * 100), 1e-9);
        EXPECT_GE(sys.moons[i].phaseDeg, 0);
        EXPECT_LT(sys.moons[i].phaseDeg, 360);
        EXPECT_EQ(sys.moons[i].nearConjunction, sys.moons[i].phaseDeg < 10 || sys.moons[i].phaseDeg > 350);
    }
    // Jupiter itself: Meeus 44.a has Delta = 5.6; geocentric longitude near 191 degrees (Virgo).
    EXPECT_NEAR(sys.distanceAu, 5.60, 0.05);
    EXPECT_NEAR(sys.lonDeg, 190.0, 2.0);
}

TEST(SaturnSketch, JulianDayOfTheModel)
{
    struct Case {
        const char* what;
        int y, m, d, h, mi;
        double jd;
    };
    const Case cases[] = {
        {"J2000 noon", 2000, 1, 1, 12, 0, 2451545.0},
        {"epoch of the elements", 1979, 12, 31, 0, 0, 2444238.5},
        {"15 October 1582 read as Julian", 1582, 10, 15, 0, 0, 2299170.5},  // before 1586
        {"Julian calendar before 1586", 1582, 10, 4, 0, 0, 2299159.5},
        {"hours and minutes", 1992, 12, 20, 6, 36, 2448976.775},
        {"1586 is Gregorian", 1586, 3, 1, 0, 0, 2300393.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(astronomy::saturn_jd(c.y, c.m, c.d, c.h, c.mi), c.jd, 1e-6);
    }
}

// The Earth crossed the ring plane on 2009 September 4 and saw the rings open widest
// (about 27 degrees) in October 2017 from the north and in October 2002 from the south.
TEST(SaturnSketch, RingTiltFollowsTheSeasons)
{
    const auto crossing = astronomy::saturn_moons(astronomy::saturn_jd(2009, 9, 4, 0, 0));
    EXPECT_LT(std::abs(crossing.earthTiltDeg), 0.7);
    const auto open2017 = astronomy::saturn_moons(astronomy::saturn_jd(2017, 10, 16, 0, 0));
    const auto open2002 = astronomy::saturn_moons(astronomy::saturn_jd(2002, 10, 16, 0, 0));
    EXPECT_NEAR(open2017.earthTiltDeg, 26.9, 0.6);
    EXPECT_NEAR(open2002.earthTiltDeg, -26.6, 0.8);
    EXPECT_TRUE(open2017.northFaceSeen());
    EXPECT_FALSE(open2002.northFaceSeen());
    // Near the crossing the moons (Iapetus aside) stand close to the line of the rings.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_LT(std::abs(crossing.moons[i].y), 0.3) << crossing.moons[i].name;
}

// Each moon's circle seen from the Earth is an ellipse: the moons of the ring plane lie on the
// rings' own ellipse scaled to their orbit (minor over major axis ringAxisRatio), Iapetus on
// that of its orbit's plane, turned by iapetusTurnDeg.
TEST(SaturnSketch, MoonsOnTheirCircles)
{
    constexpr double kRad = std::numbers::pi / 180;
    const double radiusKm[] = {185600, 238100, 294700, 377500, 527200, 1221600, 1483000, 3560100};
    for (const int year : {2005, 2017, 2021, 2030}) {
        const auto sys = astronomy::saturn_moons(astronomy::saturn_jd(year, 10, 16, 7, 30));
        for (std::size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE(std::to_string(year) + " " + std::string(sys.moons[i].name));
            const double a = radiusKm[i] / 60330;
            double x = sys.moons[i].x, y = sys.moons[i].y, ratio = sys.ringAxisRatio();
            if (i == 7) {
                const double turn = sys.iapetusTurnDeg * kRad;
                const double x0 = x * std::cos(turn) - y * std::sin(turn);
                y = x * std::sin(turn) + y * std::cos(turn);
                x = x0;
                ratio = std::abs(std::sin(sys.iapetusTiltDeg * kRad));
            }
            ASSERT_GT(ratio, 0.05);
            EXPECT_NEAR(std::hypot(x / a, y / (a * ratio)), 1, 1e-9);
        }
    }
    const auto sys = astronomy::saturn_moons(astronomy::saturn_jd(2017, 10, 16, 0, 0));
    EXPECT_EQ(sys.moons[5].name, "Titan");
    EXPECT_EQ(sys.moons[5].sizeTwips, 28);
    EXPECT_EQ(sys.moons[6].name, "Hyperion");
    EXPECT_EQ(sys.moons[6].sizeTwips, 4);
    EXPECT_EQ(sys.moons[0].sizeTwips, 8);  // Mimas, magnitude 13
    // Saturn in mid-Sagittarius in October 2017.
    EXPECT_NEAR(sys.raDeg, 262, 3);
    EXPECT_NEAR(sys.decDeg, -22, 1);
}

}  // namespace
