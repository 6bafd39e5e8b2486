// Adding points to a score.
#pragma once

#include <limits>

namespace games {

// `score` plus `points`, held at the ends of the wide range (a score read back from the
// settings may sit there).
inline long long add_points(long long score, long long points)
{
    long long sum = 0;
    if (__builtin_add_overflow(score, points, &sum))
        return points > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    return sum;
}

}  // namespace games
