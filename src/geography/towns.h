// The towns of the towns-and-barycentre map, the nearest town to a point and the barycentre
// of the points placed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace geography {

// Positions are in map units: across from 0 at the western tip of Brittany to 100 at the
// eastern border of Alsace, down from 0 at the northern tip of the country.
struct Town {
    std::string name;
    double down;
    double across;
};

inline constexpr int kTownCount = 323;
inline constexpr double kHoverRadius = 4.0;  // map units

// Rows 1 to 323 at indexes 0 to 322.
const std::array<Town, kTownCount>& townTable();

// Row (1-based) of the town nearest to (across, down), the lowest row among equal distances;
// empty when the nearest lies farther than `radius` (a town at exactly `radius` counts).
std::optional<int> nearestTown(double across, double down, double radius = kHoverRadius);

// The name of nearestTown, or "" when there is none.
std::string nearestTownName(double across, double down, double radius = kHoverRadius);

// Points placed on the map, each with weight 1, and their running mean.
class PointSet {
public:
    void add(double across, double down);
    void clear();
    int count() const { return static_cast<int>(m_points.size()); }
    // The mean of the points, once there are two or more.
    std::optional<std::array<double, 2>> barycentre() const;

private:
    std::vector<std::array<double, 2>> m_points;
};

}  // namespace geography
