// The Lyapunov exponent on a square grid of (a, b) values, shown as a coloured height field.
#pragma once

#include <atomic>
#include <vector>

#include "plotting/lyapunov.h"

namespace viewer3d {
class Scene;
}

namespace plotting {

class LyapunovField {
public:
    static constexpr int kCells = 301;  // indices 0..300

    LyapunovField() : m_grille(static_cast<std::size_t>(kCells) * kCells, 0.0) {}

    double grille(int i, int j) const { return m_grille[static_cast<std::size_t>(i) * kCells + j]; }
    double& grille(int i, int j) { return m_grille[static_cast<std::size_t>(i) * kCells + j]; }

    // Computes the grid of size n (100 or 200; at most 300): the grid is zeroed first, then rows
    // i = 1 .. n - 1 and columns j = 1 .. n - 1 get the exponent with x in double precision,
    // a = a_min + i (a_max - a_min) / n and b likewise, grown in single precision; row n and
    // column n stay 0. Exponents are stored unclipped. False when `stop` ended it (the rows done
    // stay).
    bool compute(int n, const LyapunovRanges& ranges, const SequenceTable& table, Iterations it, int threads,
                 const std::atomic<bool>& stop, std::atomic<int>& done);

    // One frame's content for grid size n and colour scheme 0..3: the height scale from the
    // extremes of the cells (1..n, 1..n) and 0 (`scale` keeps the last one when all are 0);
    // vertex (i, j) at ((j - n/2) / (0.15 n), -h, (i - n/2) / (0.15 n)), h = scale (g - centre) / 2;
    // one strip per column, then one per row, each vertex coloured from the running extremes.
    void build_scene(int n, int scheme, double& scale, viewer3d::Scene& scene) const;

private:
    std::vector<double> m_grille;
};

}  // namespace plotting
