// The shared runner of reference tools: its skip macro.
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

// Skips for an absent tool, or goes on and records that it did.
void askThenGoOn(const reftool::Absence& absence, bool& wentOn)
{
    SKIP_IF_ABSENT(absence);
    wentOn = true;
}

}  // namespace

// SKIP_IF_ABSENT is one statement: an `else` after it belongs to the `if` around it. When the
// tool is absent it skips with the marked reason and nothing after it runs.
TEST(SkipIfAbsent, IsOneStatementThatEndsTheTestWhenTheToolIsAbsent)
{
    bool elseRan = false;
    const bool skipWanted = false;
    if (skipWanted)
        SKIP_IF_ABSENT(reftool::Absence());
    else
        elseRan = true;
    EXPECT_TRUE(elseRan);

    bool wentOn = false;
    askThenGoOn(std::nullopt, wentOn);
    EXPECT_TRUE(wentOn);

    wentOn = false;
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        askThenGoOn(reftool::absentProgram("/nonexistent/tool", "nothing"), wentOn);
    }
    EXPECT_FALSE(wentOn);
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).skipped());
    EXPECT_EQ(std::string(results.GetTestPartResult(0).message()).rfind(reftool::kAbsentMarker, 0), 0u)
        << results.GetTestPartResult(0).message();
}
