// Buffon's needle: the crossing rule, the throws' geometry and rate, the estimate and its
// error, and the animation's steps.
#include "plotting/buffon.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using namespace plotting;

// The cases put the lines at multiples of 600, with an end on a line counted in the band above it:
// 599.9 and 600 lie in different bands and cross, while 600 and 1199.99 share one.
TEST(Buffon, CrossingRule)
{
    struct Case {
        double y1, y2;
        bool crossed;
    };
    const Case cases[] = {
        {100, 500, false},
        {599.9, 600, true},
        {600, 1199.99, false},  // an end on the band's upper line stays in that band
        {1200, 1100, true},
        {1800, 1200, true},
        {-1, 1, true},
        {5400, 5999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y1 << " - " << c.y2);
        EXPECT_EQ(crosses(c.y1, c.y2), c.crossed);
        // Swapping the ends must give the same answer, so the rule cannot assume which end is
        // lower.
        EXPECT_EQ(crosses(c.y2, c.y1), c.crossed);
    }
}

TEST(Buffon, ThrowsCrossAtTwoOverPi)
{
    int reseeds = 0;
    // The callback counts each reseed and hands out a different seed every time.
    platform::UniformSource source(12345, [&] { return static_cast<std::uint32_t>(++reseeds * 7919); });
    constexpr int kThrows = 100000;
    int crossed = 0;
    for (int i = 0; i < kThrows; ++i) {
        const NeedleThrow t = throwNeedle(source);
        const Needle& n = t.needle;
        ASSERT_NEAR(std::hypot(n.x1 - n.x2, n.y1 - n.y2), kLineSpacing, 1e-9);
        ASSERT_GE(n.y2, 600);
        ASSERT_LT(n.y2, 5400);
        ASSERT_GE(n.x2, 1200);
        ASSERT_LT(n.x2, 6000);
        ASSERT_EQ(t.crossed, crosses(n.y1, n.y2));
        crossed += t.crossed;
    }
    // 99.9 % two-sided binomial interval around 2/pi.
    const double p = 2 / std::numbers::pi;
    // 3.2905 is the normal quantile for 99.9 % two-sided; with p ≈ 0.6366 the half width is about
    // 3.2905 × 0.00152 ≈ 0.0050.
    const double halfWidth = 3.2905 * std::sqrt(p * (1 - p) / kThrows);
    EXPECT_NEAR(static_cast<double>(crossed) / kThrows, p, halfWidth);
    // q = 50 once in a hundred throws reseeds.
    EXPECT_GT(reseeds, 700);
    EXPECT_LT(reseeds, 1300);
}

TEST(Buffon, EstimateAndError)
{
    ASSERT_TRUE(piEstimate(1, 1));
    // The estimate is 2 × throws / crossings, so 1 throw with 1 crossing gives 2, and no crossing
    // gives no value.
    EXPECT_EQ(*piEstimate(1, 1), 2);
    EXPECT_FALSE(piEstimate(5, 0));
    EXPECT_DOUBLE_EQ(*piEstimate(355, 226), 710.0 / 226);
    // A true flag gives (estimate − π)/π × 100 and a false one its opposite, rounded as 2 gives
    // −36.338 and 3.2 gives 1.8592.
    EXPECT_DOUBLE_EQ(piErrorPercent(2, true), -36.338);
    EXPECT_DOUBLE_EQ(piErrorPercent(2, false), 36.338);
    EXPECT_DOUBLE_EQ(piErrorPercent(3.2, true), 1.8592);
    EXPECT_EQ(piErrorPercent(std::numbers::pi, true), 0);
}

TEST(Buffon, ThrowCount)
{
    // Counts round halves to even, 2.5 to 2 and 3.5 to 4, and never fall below 1.
    const double cases[][2] = {{0, 1}, {-3, 1}, {1, 1}, {2.5, 2}, {3.5, 4}, {0.4, 1}, {25, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(throwCount(c[0]), c[1]) << c[0];
}

TEST(Buffon, AnimationSteps)
{
    const Needle from{0, 0, 100, 100}, to{1000, 2000, 100, -100};
    // Each coordinate moves linearly with step over steps: x1 goes from 0 to 1000, so step 5000 of
    // 10000 gives 500.
    const Needle half = needleAt(from, to, 5000, 10000);
    EXPECT_DOUBLE_EQ(half.x1, 500);
    EXPECT_DOUBLE_EQ(half.y1, 1000);
    EXPECT_DOUBLE_EQ(half.x2, 100);
    EXPECT_DOUBLE_EQ(half.y2, 0);
    // The last step lands exactly on the target, and step 0 lands exactly on the start.
    const Needle end = needleAt(from, to, 1, 1);
    EXPECT_EQ(end.y1, 2000);
    EXPECT_EQ(needleAt(from, to, 0, 10).x1, 0);
}

}  // namespace
