// Route lengths: worked examples, the rhumb line along parallels and meridians, and a
// haversine reference.
#include "calculator/coordinates.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using namespace calculator;

TEST(Routes, WorkedExamples)
{
    struct Case {
        const char* what;
        double lat1, lon1, lat2, lon2;
        const char *orthKm, *orthNm, *loxoKm, *loxoNm;
    };
    const Case cases[] = {
        {"Paris to New York", 48 + 51 / 60.0 + 24 / 3600.0, 2 + 21 / 60.0 + 8 / 3600.0,
         40 + 42 / 60.0 + 46 / 3600.0, -(74 + 22 / 3600.0), "5863.8 km", "3166.2 NM",
         "6106.7 km", "3297.3 NM"},
        {"(0,0) to (10,10)", 0, 0, 10, 10, "1575.6 km", "850.7 NM", "1575.6 km", "850.7 NM"},
        {"along the equator", 0, 0, 0, 10, "1117 km", "603.1 NM", "1117 km", "603.1 NM"},
        {"along a meridian", 10, 5, 40, 5, "3351 km", "1809.4 NM", "3351 km", "1809.4 NM"},
        {"same point", 45, 7, 45, 7, "0 km", "0 NM", "0 km", "0 NM"},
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
