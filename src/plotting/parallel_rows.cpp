/*
 * Hands rows to worker threads through a shared counter and reports whether all of them ran. It
 * also picks a thread count from the process's CPU affinity.
 */
#include "plotting/parallel_rows.h"

#include <algorithm>
#include <sched.h>
#include <thread>
#include <vector>

namespace plotting {

bool parallel_rows(int rows, int threads, const std::atomic<bool>& stop, std::atomic<int>& done,
                   const std::function<void(int)>& row)
{
    // next hands out row numbers. finished counts only this call's rows, while done may be shared
    // with a progress display.
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    const auto work = [&] {
        for (;;) {
            if (stop.load(std::memory_order_relaxed))
                return;
            const int r = next.fetch_add(1, std::memory_order_relaxed);
            if (r >= rows)
                return;
            row(r);
            finished.fetch_add(1, std::memory_order_relaxed);
            done.fetch_add(1, std::memory_order_release);
        }
    };
    // The calling thread works too, so at most threads - 1 and rows - 1 helpers start; e.g. 8
    // threads for 3 rows gives 2 helpers.
    const int helpers = std::clamp(threads, 1, std::max(rows, 1)) - 1;
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(helpers));
    for (int k = 0; k < helpers; ++k)
        pool.emplace_back(work);
    work();
    // Joining before the check makes finished complete.
    pool.clear();  // joins
    return finished.load() == rows;
}

int default_threads()
{
    // The cores this process may run on (taskset, cgroups), not every core of the machine.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace plotting
