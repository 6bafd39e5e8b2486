// Julian Days of calendar dates and the real modulo.
#include "astronomy/julian_day.h"

#include <gtest/gtest.h>

namespace {

// The dates 5 to 14 October 1582, which the reform skipped, are expected as Gregorian dates. 15
// October is 2299160.5, so the 5th lands ten days earlier at 2299150.5, and the 14th falls on
// Julian 4 October at 2299159.5.
TEST(JulianDay0h, GivesTheJulianDayAtMidnight)
{
    struct Case {
        const char* what;
        int y, m, d;
        double jd;
    };
    // Meeus, Astronomical Algorithms, chapter 7, and the reform of 1582.
    const Case cases[] = {
        {"1 January 2000", 2000, 1, 1, 2451544.5},
        {"4 October 1582, last Julian day", 1582, 10, 4, 2299159.5},
        {"15 October 1582, first Gregorian day", 1582, 10, 15, 2299160.5},
        {"5 October 1582 already corrected", 1582, 10, 5, 2299150.5},
        {"14 October 1582 already corrected", 1582, 10, 14, 2299159.5},
        {"27 January 333, Julian", 333, 1, 27, 1842712.5},
        {"1 January -4712, Julian day 0", -4712, 1, 1, -0.5},
        {"22 September 1792", 1792, 9, 22, 2375839.5},
        {"29 February 2000", 2000, 2, 29, 2451603.5},
        {"1 March 1900", 1900, 3, 1, 2415079.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(astronomy::julian_day_0h(c.y, c.m, c.d), c.jd);
    }
}

// The fraction is rounded to hundredths before it is added. 12:10 is 0.50694 and enters as 0.51.
// 23:55 is 0.99653 and enters as 1.0, carrying 2451544.5 to 2451545.5.
TEST(JulianDay, RoundsTheTimeOfDayToAHundredthOfADay)
{
    struct Case {
        const char* what;
        int y, m, d;
        double fraction;
        double jd;
    };
    const Case cases[] = {
        {"1 January 2000 18:00", 2000, 1, 1, 0.75, 2451545.25},
        {"1 January 2000 12:10 enters as 0.51", 2000, 1, 1, 12.0 / 24 + 10.0 / 1440, 2451545.01},
        {"1 January 2000 23:55 enters as 1.0", 2000, 1, 1, 23.0 / 24 + 55.0 / 1440, 2451545.5},
        {"4 October 1957 19:26:24 (Sputnik)", 1957, 10, 4, 0.81, 2436116.31},
        {"15 October 1582, Gregorian", 1582, 10, 15, 0, 2299160.5},
        {"4 October 1582, Julian", 1582, 10, 4, 0, 2299159.5},
        {"10 April 837 07:12, Julian (Meeus 7.b)", 837, 4, 10, 0.3, 2026871.8},
        {"27 January 333 noon, Julian (Meeus 7.b)", 333, 1, 27, 0.5, 1842713.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check allows a tolerance instead of exact equality because hundredths such as 0.51
        // have no exact binary value.
        EXPECT_NEAR(astronomy::julian_day(c.y, c.m, c.d, c.fraction), c.jd, 1e-9);
    }
}

// The remainder takes the divisor's sign: -30 mod 360 gives 330, and 30 mod -360 gives -330. An
// exact multiple such as 360 gives 0, not 360.
TEST(RealMod, ReducesWithTheSignOfTheDivisor)
{
    struct Case {
        double a, b, r;
    };
    const Case cases[] = {{-30, 360, 330}, {725, 360, 5}, {-0.25, 1, 0.75}, {360, 360, 0}, {30, -360, -330}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " mod " << c.b);
        const auto r = astronomy::real_mod(c.a, c.b);
        // Asserting first stops the test before it dereferences an empty optional.
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(*r, c.r);
    }
    // A zero divisor yields no value instead of a remainder.
    EXPECT_FALSE(astronomy::real_mod(5, 0).has_value());
}

}  // namespace
