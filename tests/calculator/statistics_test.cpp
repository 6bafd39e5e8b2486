// Count, mean and regression line of the memory list.
#include "calculator/statistics.h"

#include <gtest/gtest.h>

namespace {

using calculator::memoryStats;

TEST(MemoryStats, WorkedExamples)
{
    struct Case {
        const char* what;
        std::vector<std::optional<double>> entries;
        double mean, a, b;
    };
    // Positions count from 1: for 5, 3 the points (1,5) and (2,3) give slope -2 and intercept 5+2
    // = 7, and for 2, 4, 6 the line through (1,2) and (3,6) has slope 2 and intercept 0.
    const Case cases[] = {
        {"2, 4, 6", {2, 4, 6}, 4, 2, 0},
        {"5, 3", {5, 3}, 4, -2, 7},
        {"an unreadable entry counts as 0", {3, std::nullopt, 3}, 2, 0, 2},
        {"constant", {1.5, 1.5, 1.5, 1.5}, 1.5, 0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = memoryStats(c.entries);
        // The count includes unreadable entries, which weigh as 0 in both the mean and the fit, so
        // 3, empty, 3 gives mean 2.
        EXPECT_EQ(s.count, static_cast<int>(c.entries.size()));
        ASSERT_TRUE(s.mean && s.slope && s.intercept);
        EXPECT_NEAR(*s.mean, c.mean, 1e-12);
        EXPECT_NEAR(*s.slope, c.a, 1e-12);
        EXPECT_NEAR(*s.intercept, c.b, 1e-12);
    }
}

TEST(MemoryStats, TooFewEntriesLeaveTheResultsOut)
{
    const auto none = memoryStats({});
    EXPECT_EQ(none.count, 0);
    EXPECT_FALSE(none.mean);
    EXPECT_FALSE(none.slope);
    // One entry gives a mean but no line, since a line needs two points.
    const auto one = memoryStats({7});
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.mean, 7);
    EXPECT_FALSE(one.slope);
    EXPECT_FALSE(one.intercept);
}

}  // namespace
