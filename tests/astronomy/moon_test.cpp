// The Moon by the lunar method: Meeus's worked example, the output selectors and truncations,
// and the 0.01-day steps of its time.
#include "astronomy/moon.h"

#include <gtest/gtest.h>

namespace {

platform::DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {{y, mo, d}, h, mi, s}; }

// Meeus, Astronomical Algorithms, example 47.a (1992 April 12, 0h TD, the full ELP theory):
// lambda 133.162655, beta -3.229126, distance 368409.7 km; the shorter method stays within a
// few arc seconds and some tens of km of it. Right ascension and declination there include
// the nutation (+0.0047 degree in longitude), which the method leaves out.
TEST(MoonPlace, MeeusExample47a)
{
    const auto p = astronomy::moon_place(2448724.5);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->lonDeg, 133.162655, 10.0 / 3600);
    EXPECT_NEAR(p->latDeg, -3.229126, 10.0 / 3600);
    EXPECT_NEAR(p->distanceKm, 368409.7, 35);
    EXPECT_NEAR(p->raDeg, 134.688470, 40.0 / 3600);
    EXPECT_NEAR(p->decDeg, 13.768368, 10.0 / 3600);
    // Two days after first quarter: about two thirds lit (Meeus 48.a: k = 0.6786).
    EXPECT_NEAR(p->illuminated, 0.6786, 0.001);
}

TEST(MoonPosition, SelectorTexts)
{
    const auto when = at(1992, 4, 12);
    EXPECT_EQ(*astronomy::moon_position(when, "a"), "08:58:43.8");
    EXPECT_EQ(*astronomy::moon_position(when, "a", ','), "08:58:43,8");
    EXPECT_EQ(*astronomy::moon_position(when, "d"), "+13°46'10.5\"");
    EXPECT_EQ(*astronomy::moon_position(when, "r", ','), "0,3684");
    EXPECT_EQ(*astronomy::moon_position(when, "k"), "67.85");  // 0.67859 truncated
    for (const char* other : {"A", "D", "R", "K", "", "ad", "x"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(astronomy::moon_position(when, other));
    }
}

TEST(MoonPosition, OutputsAreTruncated)
{
    EXPECT_DOUBLE_EQ(astronomy::moon_distance_output(384400.99), 0.3844);
    EXPECT_DOUBLE_EQ(astronomy::moon_distance_output(384499.99), 0.3844);
    EXPECT_DOUBLE_EQ(astronomy::moon_fraction_output(0.987659), 98.76);
    EXPECT_DOUBLE_EQ(astronomy::moon_fraction_output(1.0), 100);
}

TEST(MoonPosition, TimeEntersInHundredthsOfADay)
{
    // 7 minutes is 0.0049 day: still 0h; 8 minutes is 0.0056 day: 0.01 day.
    const auto base = astronomy::moon_position(at(2000, 1, 1, 0, 0), "a");
    EXPECT_EQ(astronomy::moon_position(at(2000, 1, 1, 0, 7), "a"), base);
    EXPECT_NE(astronomy::moon_position(at(2000, 1, 1, 0, 8), "a"), base);
    EXPECT_EQ(astronomy::moon_position(at(2000, 1, 1, 0, 8), "a"), astronomy::moon_position(at(2000, 1, 1, 0, 20), "a"));
}

TEST(MoonPosition, FarDatesStillComputed)
{
    for (int year : {1000, 1600, 2700, 3000}) {
        SCOPED_TRACE(year);
        const auto p = astronomy::moon_place(2451545.0 + (year - 2000) * 365.25);
        ASSERT_TRUE(p.has_value());
        EXPECT_GT(p->distanceKm, 350000);
        EXPECT_LT(p->distanceKm, 410000);
        EXPECT_GE(p->raDeg, 0);
        EXPECT_LT(p->raDeg, 360);
    }
}

}  // namespace
