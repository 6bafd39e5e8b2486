/*
 * Tracks which of the 96 départements are found, turns a random draw into the next unfound one,
 * and formats marks out of 20.
 */
#include "geography/departement_quiz.h"

#include <algorithm>
#include <cmath>

namespace geography {

int DepartementQuiz::remaining() const
{
    int r = 0;
    for (bool f : m_found)
        r += f ? 0 : 1;
    return r;
}

int DepartementQuiz::targetFor(int r) const
{
    if (remaining() == 0 || r < 1)
        return 0;
    // Wraps from 96 back to 1, and the guard above keeps it from looping forever. With only rows 1
    // and 3 left, r = 3 gives row 1.
    for (int row = 1;; row = row % kDepartementCount + 1)
        if (!found(row) && --r == 0)
            return row;
}

int DepartementQuiz::draw(std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    return std::min(96, 1 + static_cast<int>(96 * u(rng)));
}

namespace {

std::string outOf20(double mark)
{
    return std::to_string(static_cast<long long>(std::nearbyint(mark))) + "/20";
}

}  // namespace

std::string markText(long long found, long long clicks)
{
    if (clicks == 0)
        return {};
    return outOf20(20.0 * static_cast<double>(found) / static_cast<double>(clicks));
}

std::string bestMarkText(long long best)
{
    if (best == 0)
        return {};
    // 1920 is 20 × 96, so 128 clicks gives 15.
    return outOf20(1920.0 / static_cast<double>(best));
}

}  // namespace geography
