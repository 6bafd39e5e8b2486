/*
 * Checks the integer floor division and remainder helpers against a table of signed cases, and the
 * double helpers that sort finite values from infinities and NaN and whole values from fractions.
 */
#include "platform/arith.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct DivCase {
    long long a, b, quotient, remainder;
};

// The quotient rounds towards minus infinity; the remainder takes the divisor's sign.
constexpr DivCase kDivisions[] = {
    {7, 2, 3, 1},   {-7, 2, -4, 1},  {7, -2, -4, -1}, {-7, -2, 3, -1},
    {-8, 4, -2, 0}, {0, 5, 0, 0},    {-1, 7, -1, 6},  {-4383, 4, -1096, 1},
};

TEST(Arith, FloorDivAndModRoundTowardsMinusInfinity)
{
    for (const auto& c : kDivisions) {
        SCOPED_TRACE(::testing::Message() << c.a << " / " << c.b);
        // For -7 / 2 the exact quotient is -3.5, floored to -4, and the remainder is -7 - (-4 × 2)
        // = 1. It keeps the divisor's sign even though the dividend is negative.
        EXPECT_EQ(platform::floorDiv(c.a, c.b), c.quotient);
        EXPECT_EQ(platform::floorMod(c.a, c.b), c.remainder);
    }
}

TEST(Arith, FiniteAndWholeValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(platform::finite(-2.5), -2.5);
    EXPECT_FALSE(platform::finite(inf));
    EXPECT_FALSE(platform::finite(-inf));
    EXPECT_FALSE(platform::finite(nan));
    EXPECT_TRUE(platform::isWhole(-3.0));
    EXPECT_TRUE(platform::isWhole(1e300));
    EXPECT_FALSE(platform::isWhole(2.5));
    EXPECT_FALSE(platform::isWhole(inf));
    EXPECT_FALSE(platform::isWhole(nan));
}

}  // namespace
