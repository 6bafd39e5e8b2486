#include "geography/towns.h"

#include <cmath>

namespace geography {

std::optional<int> nearestTown(double across, double down, double radius)
{
    const auto& towns = townTable();
    double best = 0;
    int found = 0;
    for (int n = 0; n < kTownCount; ++n) {
        const double d = std::hypot(across - towns[static_cast<std::size_t>(n)].across,
                                    down - towns[static_cast<std::size_t>(n)].down);
        if (found == 0 || d < best) {
            best = d;
            found = n + 1;
        }
    }
    // Positions are decimal figures: a distance of exactly `radius` may come out a few units
    // in the last place above it.
    if (!(best <= radius * (1 + 1e-12)))
        return std::nullopt;
    return found;
}

std::string nearestTownName(double across, double down, double radius)
{
    const auto row = nearestTown(across, down, radius);
    return row ? townTable()[static_cast<std::size_t>(*row - 1)].name : std::string();
}

void PointSet::add(double across, double down)
{
    m_points.push_back({across, down});
}

void PointSet::clear()
{
    m_points.clear();
}

std::optional<std::array<double, 2>> PointSet::barycentre() const
{
    if (m_points.size() < 2)
        return std::nullopt;
    // Running mean, each point weighing the same.
    std::array<double, 2> mean = m_points.front();
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const double k = static_cast<double>(i + 1);
        mean[0] += (m_points[i][0] - mean[0]) / k;
        mean[1] += (m_points[i][1] - mean[1]) / k;
    }
    return mean;
}

}  // namespace geography
