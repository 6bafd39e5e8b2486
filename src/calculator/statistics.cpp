/*
 * Computes the count, mean and least-squares line of the entries, x being the 1-based position and
 * an empty entry read as 0; the mean, slope and intercept stay empty when not finite.
 */
#include "calculator/statistics.h"

#include <cmath>

namespace calculator {

MemoryStats memoryStats(const std::vector<std::optional<double>>& entries)
{
    MemoryStats s;
    s.count = static_cast<int>(entries.size());
    if (entries.empty())
        return s;
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const double i = static_cast<double>(k + 1);
        const double y = entries[k].value_or(0.0);
        sx += i;
        sy += y;
        sxy += i * y;
        sxx += i * i;
    }
    const double n = static_cast<double>(s.count);
    if (std::isfinite(sy / n))
        s.mean = sy / n;
    // q is n Σi² - (Σi)², zero only for one entry (1·1 - 1·1), so a single point gives no line.
    const double q = n * sxx - sx * sx;
    if (q != 0) {
        const double a = (n * sxy - sx * sy) / q;
        const double b = (sxx * sy - sx * sxy) / q;
        if (std::isfinite(a) && std::isfinite(b)) {
            s.slope = a;
            s.intercept = b;
        }
    }
    return s;
}

}  // namespace calculator
