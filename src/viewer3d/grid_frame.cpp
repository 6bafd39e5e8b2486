/*
 * Computes the grid's parameter values, the per-axis fit and each frame's two passes of line
 * strips. build() runs pass 1 over u lines, which evaluates and caches every point when the grid
 * is stale and feeds the bounds for the fit. It then runs pass 2 over v lines, which re-evaluates
 * only the border and reads the interior back from the cache.
 */
#include "viewer3d/grid_frame.h"

namespace viewer3d {

// Example: from -1 to 1, i = 25 gives -1 + 50 / 50 = 0, and i = 50 gives exactly 1.
double gridValue(double from, double to, int i) { return from + (i * (to - from)) / kGridLast; }

void fitAxis(double max, double min, int scl, double& scale, double& centre)
{
    scale = 1.0;
    // Example: scl 500 with bounds -2..2 gives 0.002 x 500 x 5 / 4 = 1.25, with centre 0.
    if (max != min)
        scale = 0.002 * scl * 5 / (max - min);
    centre = (max + min) / 2;
}

std::array<double, 3> GridFrame::display(const GridPoint& p) const
{
    const auto& s = m_fit.scale;
    const auto& c = m_fit.centre;
    return {(p.x - c[0]) * s[0], -(p.z - c[2]) * s[2], (p.y - c[1]) * s[1]};
}

void GridFrame::visit(int i, int j, double u, double v, const GridEvaluator& eval, bool pass1, Scene& scene)
{
    GridPoint& slot = m_cache[static_cast<std::size_t>(j + kGridLast * i)];
    // Border points are evaluated on every frame and interior points only when stale. A stale
    // frame therefore makes 2601 evaluations in pass 1 and 200 in pass 2 (2801), and any other
    // frame makes 200 + 200.
    const bool border = i == 0 || i == kGridLast || j == 0 || j == kGridLast;
    if (m_stale || border) {
        eval(u, v, m_out);
        ++m_evaluations;
        slot = m_out;
        if (pass1 && m_fitFrame) {
            const double xyz[3] = {m_out.x, m_out.y, m_out.z};
            for (std::size_t k = 0; k < 3; ++k) {
                if (xyz[k] > m_max[k])
                    m_max[k] = xyz[k];
                if (xyz[k] < m_min[k])
                    m_min[k] = xyz[k];
            }
        }
    }
    const auto d = display(slot);
    scene.add(d[0], d[1], d[2]);
}

void GridFrame::build(const GridRanges& r, const GridEvaluator& eval, bool fitting, int scl, Scene& scene,
                      const Colour& colour)
{
    m_out = GridPoint{};
    m_evaluations = 0;
    m_fitFrame = m_stale && fitting;
    if (m_fitFrame) {
        m_max = {-kFitStartBound, -kFitStartBound, -kFitStartBound};
        m_min = {kFitStartBound, kFitStartBound, kFitStartBound};
        m_fit = FitState{};
    }
    if (!fitting)
        m_fit = FitState{};

    for (int i = 0; i <= kGridLast; ++i) {
        const double u = gridValue(r.umin, r.umax, i);
        scene.beginStrip(colour);
        for (int j = 0; j <= kGridLast; ++j)
            visit(i, j, u, gridValue(r.vmin, r.vmax, j), eval, true, scene);
        scene.endStrip();
    }
    if (m_fitFrame)
        for (std::size_t k = 0; k < 3; ++k)
            fitAxis(m_max[k], m_min[k], scl, m_fit.scale[k], m_fit.centre[k]);
    // Cleared only after pass 1, so pass 2 of the same frame reads the interior that pass 1 has
    // just cached.
    m_stale = false;
    m_fitFrame = false;

    for (int j = 0; j <= kGridLast; ++j) {
        const double v = gridValue(r.vmin, r.vmax, j);
        scene.beginStrip(colour);
        for (int i = 0; i <= kGridLast; ++i)
            visit(i, j, gridValue(r.umin, r.umax, i), v, eval, false, scene);
        scene.endStrip();
    }
}

}  // namespace viewer3d
