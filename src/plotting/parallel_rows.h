// Rows of a picture computed on several threads, handed out in order from a shared counter.
#pragma once

#include <atomic>
#include <functional>

namespace plotting {

// Runs `row`(r) for r = 0 .. rows - 1 on `threads` threads (at least one; the calling thread
// takes part). `stop` is read before each row; `done` counts the rows finished. True when
// every row ran, false when stopped.
bool parallel_rows(int rows, int threads, const std::atomic<bool>& stop, std::atomic<int>& done,
                   const std::function<void(int)>& row);

// The threads worth using here: the cores this process may run on, at least one.
int default_threads();

}  // namespace plotting
