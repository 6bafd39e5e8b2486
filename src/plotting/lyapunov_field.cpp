/*
 * Fills the field's grid with exponents and turns it into a 3-D mesh. compute zeroes the grid and
 * hands rows 1 .. n - 1 to parallel_rows. build_scene then reads cells 1..n, including the zero
 * row and column n, to set the height scale and emit line strips coloured against running
 * extremes.
 */
#include "plotting/lyapunov_field.h"

#include <algorithm>
#include <cmath>

#include "plotting/fractal_colours.h"
#include "plotting/parallel_rows.h"
#include "viewer3d/scene.h"

namespace plotting {

bool LyapunovField::compute(int n, const LyapunovRanges& g, const SequenceTable& table, Iterations it, int threads,
                            const std::atomic<bool>& stop, std::atomic<int>& done)
{
    std::fill(m_grille.begin(), m_grille.end(), 0.0);
    // Clamping keeps index n inside the kCells-wide grid; at n = 1 no cell is computed.
    n = std::clamp(n, 1, kCells - 1);
    const float da = static_cast<float>((g.a_max - g.a_min) / static_cast<double>(n));
    const float db = static_cast<float>((g.b_max - g.b_min) / static_cast<double>(n));
    // Each parameter is the previous one plus da in float, so rounding builds up along the row;
    // e.g. [3, 4] with n = 100 gives a[1] ≈ 3.01.
    std::vector<float> a(static_cast<std::size_t>(n), g.a_min), b(static_cast<std::size_t>(n), g.b_min);
    for (int k = 1; k < n; ++k) {
        a[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(k - 1)] + da;
        b[static_cast<std::size_t>(k)] = b[static_cast<std::size_t>(k - 1)] + db;
    }
    // parallel_rows counts from 0, so its row 0 is grid row 1 and index 0 of a and b never reaches
    // a cell.
    return parallel_rows(n - 1, threads, stop, done, [&](int row) {
        const int i = row + 1;
        for (int j = 1; j < n; ++j)
            grille(i, j) = lyapunov_exponent_double(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)],
                                                    table, it);
    });
}

void LyapunovField::build_scene(int n, int scheme, double& scale, viewer3d::Scene& scene) const
{
    scene.clear();
    n = std::clamp(n, 1, kCells - 1);
    double gmax = 0, gmin = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            gmax = std::max(gmax, grille(i, j));
            gmin = std::min(gmin, grille(i, j));
        }
    // The extremes start at 0, so gmin <= 0 <= gmax; e.g. cells in [-1, 0.5] give scale 5 / 1.5 ≈
    // 3.33.
    if (gmax - gmin != 0)
        scale = 5 / (gmax - gmin);
    const double centre = (gmax + gmin) / 2;
    // These extremes run across both strip passes, so the row strips are coloured against extremes
    // already widened by every column strip.
    double cmin = 0, cmax = 0;
    viewer3d::Colour previous{0, 0, 0};
    const auto vertex = [&](int i, int j) {
        const double g = grille(i, j);
        // Colour uses the clipped exponent and height the raw one, so a cell beyond ±2 stands at
        // full height in the colour of 0.
        const double e = std::abs(g) > 2 ? 0.0 : g;
        cmin = std::min(cmin, e);
        cmax = std::max(cmax, e);
        if (const auto rgb = lyapunov_colour(e, cmin, cmax, scheme))
            previous = {static_cast<float>(rgb->red / 255), static_cast<float>(rgb->green / 255),
                        static_cast<float>(rgb->blue / 255)};
        const double h = scale * (g - centre) / 2;
        // With n = 100, column 1 sits at x ≈ -3.27 and column 100 at 3.33.
        scene.add((j - n / 2.0) / (0.15 * n), -h, (i - n / 2.0) / (0.15 * n), previous);
    };
    // Each cell is visited twice, once in its column strip and once in its row strip, which
    // together draw a mesh.
    for (int j = 1; j <= n; ++j) {
        scene.beginStrip();
        for (int i = 1; i <= n; ++i)
            vertex(i, j);
        scene.endStrip();
    }
    for (int i = 1; i <= n; ++i) {
        scene.beginStrip();
        for (int j = 1; j <= n; ++j)
            vertex(i, j);
        scene.endStrip();
    }
}

}  // namespace plotting
