// Coordinate conversions and route lengths: worked examples, the sign of small negative
// values, the rhumb line along parallels and meridians, and a haversine reference.
#include "calculator/coordinates.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace calculator;

TEST(Coordinates, DmsToDecimalDegrees)
{
    struct Case {
        const char* what;
        double d, m, s;
        bool minusText;
        double degrees;
    };
    const Case cases[] = {
        {"Paris latitude", 48, 51, 24, false, 48.8566666666667},
        {"0° 30'", 0, 30, 0, false, 0.5},
        {"-0° 30' typed with its sign", 0, 30, 0, true, -0.5},
        {"negative degrees", -74, 0, 22, true, -74.0061111111111},
        {"370° is one turn too many", 370, 0, 0, false, 10},
        {"-725° loses two turns", -725, 0, 0, true, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(dmsToDegrees(c.d, c.m, c.s, c.minusText), c.degrees, 1e-12);
    }
}

TEST(Coordinates, DecimalDegreesToDms)
{
    struct Case {
        const char* what;
        double x;
        double d, m, s;
        bool negative;
    };
    const Case cases[] = {
        {"seconds truncated", 48.8566, 48, 51, 23, false},  // 175883.76 s
        {"-74.00611: 266421.996 s truncated", -74.00611, -74, 0, 21, true},
        {"2.3 is 8280 s, its binary form just below", 2.3, 2, 18, 0, false},
        {"1.15 is 4140 s", 1.15, 1, 9, 0, false},
        {"10.1 is 36360 s", 10.1, 10, 6, 0, false},
        {"-2.3", -2.3, -2, 18, 0, true},
        // 74° 0' 22" shown to 15 digits is 266421.99999999996 s, within 1E-9 s of 22.
        {"-74.0061111111111", -74.0061111111111, -74, 0, 22, true},
        {"1E-7 s short of 2° 18' is beyond the tolerance", 2.3 - 1e-7 / 3600, 2, 17, 59, false},
        {"a hair below 3°: the seconds carry into the degrees", 3 - 1e-14, 3, 0, 0, false},
        {"-0.5 keeps its sign", -0.5, 0, 30, 0, true},
        {"370 converts as 10", 370, 10, 0, 0, false},
        {"1E20 is 280 past whole turns (1E20 = 0 mod 40, 1 mod 9)", 1e20, 280, 0, 0, false},
        {"whole degrees", 12, 12, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DmsParts p = degreesToDms(c.x);
        EXPECT_EQ(p.deg, c.d);
        EXPECT_EQ(p.min, c.m);
        EXPECT_EQ(p.sec, c.s);
        EXPECT_EQ(p.negative, c.negative);
    }
}

// Every whole degree, minute and second of a few degrees, as d + m/60 + s/3600 is computed in
// binary, comes back as typed, either sign.
TEST(Coordinates, ExactDmsValuesComeBackFromDecimalDegrees)
{
    int wrong = 0;
    std::string first;
    for (int d : {0, 1, 2, 10, 48, 89, 179, 359})
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s)
                for (int sign : {1, -1}) {
                    const double x = sign * (d + m / 60.0 + s / 3600.0);
                    const DmsParts p = degreesToDms(x);
                    if (x != 0 && (p.deg != sign * d || p.min != m || p.sec != s || p.negative != (sign < 0))) {
                        if (wrong++ == 0)
                            first = std::to_string(sign * d) + " " + std::to_string(m) + " " + std::to_string(s) + " gives "
                                + std::to_string(p.deg) + " " + std::to_string(p.min) + " " + std::to_string(p.sec);
                    }
                }
    EXPECT_EQ(wrong, 0) << "first: " << first;
}

TEST(Routes, WorkedExamples)
{
    struct Case {
        const char* what;
        double lat1, lon1, lat2, lon2;
        const char *orthKm, *orthNm, *loxoKm, *loxoNm;
    };
    const Case cases[] = {
        {"Paris to New York", dmsToDegrees(48, 51, 24, false), dmsToDegrees(2, 21, 8, false),
         dmsToDegrees(40, 42, 46, false), dmsToDegrees(-74, 0, 22, true), "5863.8 Km", "3166.2 Naut.M",
         "6106.7 Km", "3297.3 Naut.M"},
        {"(0,0) to (10,10)", 0, 0, 10, 10, "1575.6 Km", "850.7 Naut.M", "1575.6 Km", "850.7 Naut.M"},
        {"along the equator", 0, 0, 0, 10, "1117 Km", "603.1 Naut.M", "1117 Km", "603.1 Naut.M"},
        {"along a meridian", 10, 5, 40, 5, "3351 Km", "1809.4 Naut.M", "3351 Km", "1809.4 Naut.M"},
        {"same point", 45, 7, 45, 7, "0 Km", "0 Naut.M", "0 Km", "0 Naut.M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = routeLengths(c.lat1, c.lon1, c.lat2, c.lon2);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(routeKmItem(r->greatCircle, '.'), c.orthKm);
        EXPECT_EQ(routeNauticalItem(r->greatCircle, '.'), c.orthNm);
        EXPECT_EQ(routeKmItem(r->rhumbLine, '.'), c.loxoKm);
        EXPECT_EQ(routeNauticalItem(r->rhumbLine, '.'), c.loxoNm);
    }
}

TEST(Routes, NoLengthsBeyondAPole)
{
    // A latitude past ±90° is no place (1E308 was brought back to 288 and measured).
    EXPECT_FALSE(routeLengths(90.5, 0, 10, 10).has_value());
    EXPECT_FALSE(routeLengths(0, 0, -91, 10).has_value());
    EXPECT_FALSE(routeLengths(1e308, 0, 10, 10).has_value());
    EXPECT_FALSE(routeLengths(100, 5, 10, 5).has_value());   // along a meridian: 10009 km
    EXPECT_FALSE(routeLengths(95, 0, 95, 10).has_value());   // along a "parallel"
    EXPECT_TRUE(routeLengths(90, 0, -90, 10).has_value());
}

TEST(Routes, RhumbLineAlongAParallelFollowsTheParallel)
{
    // At 60° a parallel is half as long as the equator; the rhumb line is that arc, longer
    // than the great circle.
    const auto r = routeLengths(60, 0, 60, 20);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->rhumbLine, 6400 * (20 * std::numbers::pi / 180) * 0.5, 1e-9);
    EXPECT_LT(r->greatCircle, r->rhumbLine);
}

// Great-circle distance by the haversine formula, written independently of the arc-cosine form.
double haversineKm(double lat1, double lon1, double lat2, double lon2)
{
    const double k = std::numbers::pi / 180;
    const double dphi = (lat2 - lat1) * k, dl = (lon2 - lon1) * k;
    const double h = std::pow(std::sin(dphi / 2), 2) + std::cos(lat1 * k) * std::cos(lat2 * k) * std::pow(std::sin(dl / 2), 2);
    return 2 * 6400 * std::asin(std::sqrt(h));
}

TEST(Routes, GreatCircleMatchesHaversineForCityPairs)
{
    struct Pair {
        const char* what;
        double lat1, lon1, lat2, lon2;
    };
    const Pair pairs[] = {
        {"Paris - Tokyo", 48.8567, 2.3522, 35.6895, 139.6917},
        {"Sydney - Santiago", -33.8688, 151.2093, -33.4489, -70.6693},
        {"London - Cape Town", 51.5074, -0.1278, -33.9249, 18.4241},
        {"Quito - Singapore", -0.1807, -78.4678, 1.3521, 103.8198},
        {"Reykjavik - Anchorage", 64.1466, -21.9426, 61.2181, -149.9003},
        {"Lyon - Marseille", 45.764, 4.8357, 43.2965, 5.3698},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        const auto r = routeLengths(p.lat1, p.lon1, p.lat2, p.lon2);
        ASSERT_TRUE(r.has_value());
        EXPECT_NEAR(r->greatCircle, haversineKm(p.lat1, p.lon1, p.lat2, p.lon2), 1e-6);
        // A rhumb line is never shorter than the great circle.
        EXPECT_GE(r->rhumbLine, r->greatCircle - 1e-6);
    }
}

}  // namespace
