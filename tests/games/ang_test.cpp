// The heading search: the quadrant and tie rules, vectors off the unit circle, and unit vectors
// against the arc tangent to the nearest tenth of a degree.
#include "games/ang.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"
#include "games/angles.h"

namespace {

using games::ang;

using mathlib::kPi;
using games_test::deg;

TEST(Ang, CasesOfTheSearch)
{
    struct Case {
        const char* what;
        double ca, sa, expected;
    };
    const Case cases[] = {
        {"+x gives 2 pi", 1, 0, 2 * kPi},
        {"+y", 0, 1, kPi / 2},
        {"-x", -1, 0, kPi},
        {"-y", 0, -1, 3 * kPi / 2},
        {"just above +x rounds to 0", std::cos(deg(0.05)), std::sin(deg(0.05)), 0},
        {"just below +x", std::cos(deg(10)), -std::sin(deg(10)), 2 * kPi * 3500 / 3600},
        {"zero vector matches nothing", 0, 0, 0},
        {"radius 2 matches nothing", 2 * std::cos(deg(45)), 2 * std::sin(deg(45)), 0},
        {"radius 1,25 matches 38,6 degrees", 1.25 * std::cos(deg(30)), 1.25 * std::sin(deg(30)), 2 * kPi * 386 / 3600},
        {"not a number matches nothing", std::nan(""), 0.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ang(c.ca, c.sa), c.expected, 1e-12) << c.what;
}

// Seeded unit vectors: the direction of atan2 (mod 2 pi) to the nearest tenth. The search
// compares sums of absolute differences, which are not exactly proportional to the angular
// distance, so within a hundredth of a tenth of the midpoint either neighbour may win.
TEST(Ang, UnitVectorsFollowTheArcTangent)
{
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<double> angle(0, 2 * kPi);
    for (int k = 0; k < 2000; ++k) {
        const double a = angle(rng);
        const double result = ang(std::cos(a), std::sin(a));
        const double tenths = a / (2 * kPi) * 3600;
        const double nearest = std::round(tenths);
        const bool tie = std::abs(tenths - std::floor(tenths) - 0.5) < 0.01;
        const double wanted = 2 * kPi * nearest / 3600;
        double got = result;
        if (nearest == 0 && got > kPi)  // the +x direction may come out as 2 pi
            got -= 2 * kPi;
        if (nearest == 3600 && got < kPi)
            got += 2 * kPi;
        if (tie)
            EXPECT_NEAR(got, wanted, 2 * kPi / 3600 + 1e-9) << "angle " << a;
        else
            EXPECT_NEAR(got, wanted, 1e-9) << "angle " << a;
        EXPECT_GE(result, 0);
        EXPECT_LE(result, 2 * kPi + 1e-12);
    }
}

}  // namespace
