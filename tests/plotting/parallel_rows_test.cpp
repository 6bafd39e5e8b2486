#include "plotting/parallel_rows.h"

#include <sched.h>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The threads follow the cores the process may use (as taskset sets them), not the machine's.
TEST(DefaultThreads, FollowTheCoresThisThreadMayUse)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed))
            cores.push_back(c);
    ASSERT_FALSE(cores.empty());
    EXPECT_EQ(plotting::default_threads(), static_cast<int>(cores.size()));

    // In a thread of its own, so that the test's own affinity stays as it was.
    for (std::size_t keep : {std::size_t{1}, std::size_t{2}}) {
        if (keep > cores.size())
            continue;
        int seen = 0;
        std::thread([&] {
            cpu_set_t few;
            CPU_ZERO(&few);
            for (std::size_t i = 0; i < keep; ++i)
                CPU_SET(cores[i], &few);
            if (sched_setaffinity(0, sizeof few, &few) == 0)
                seen = plotting::default_threads();
        }).join();
        EXPECT_EQ(seen, static_cast<int>(keep));
    }
}

}  // namespace
