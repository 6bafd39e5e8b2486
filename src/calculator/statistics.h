// Count, mean and least-squares line of the memory list, the entries taken in order as the
// points (1, y1), (2, y2), ...
#pragma once

#include <optional>
#include <vector>

namespace calculator {

struct MemoryStats {
    int count = 0;
    std::optional<double> mean;       // empty with no entry
    std::optional<double> slope;      // empty with fewer than two entries
    std::optional<double> intercept;
};

// An empty entry (one that does not read as a number) counts as 0 and is still counted.
MemoryStats memoryStats(const std::vector<std::optional<double>>& entries);

}  // namespace calculator
