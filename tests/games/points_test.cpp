/*
 * Checks that add_points keeps ordinary sums exact, negative ones included, and holds a sum that
 * would overflow long long at the largest or smallest value instead.
 */
#include "games/points.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(GameKitScores, PointsAddedAreHeldAtTheEndsOfTheRange)
{
    constexpr long long top = std::numeric_limits<long long>::max(), bottom = std::numeric_limits<long long>::min();
    const struct {
        long long score, points, sum;
    } cases[] = {{40, 2, 42}, {5, -7, -2}, {top, 1, top}, {top - 1, 3, top}, {top, -1, top - 1}, {bottom, -1, bottom}};
    for (const auto& c : cases)
        EXPECT_EQ(games::add_points(c.score, c.points), c.sum) << c.score << " " << c.points;
}

}  // namespace
