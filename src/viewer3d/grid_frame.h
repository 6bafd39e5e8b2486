// The grid of the surface viewers: 51 x 51 parameter points drawn as 102 line strips, a
// cache that keeps the interior between changes, the per-axis bounding-box fit, and the
// mapping of an evaluated point (x, y, z) to the display's (x, -z, y).
//
// Use: the window marks the grid stale on every change (markStale), and at each tick calls
// build() with its ranges and an evaluator; the scene it fills is what the GL view draws.
#pragma once

#include <array>
#include <functional>

#include "viewer3d/scene.h"

namespace viewer3d {

inline constexpr int kGridLast = 50;           // points 0..50 along u and along v
inline constexpr int kCacheSlots = 2611;       // slots 0..2550 used: j + 50 i
inline constexpr double kFitStartBound = 1110; // the fit's running bounds start at -+1110

// The frame's output variables: they start at 0 each frame and keep what the previous
// evaluation left, so a coordinate that an evaluation does not write holds its last value.
struct GridPoint {
    double x = 0, y = 0, z = 0;
};

using GridEvaluator = std::function<void(double u, double v, GridPoint& p)>;

struct GridRanges {
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
};

// u_i = umin + (i (umax - umin)) / 50, in that order: the middle line of a symmetric range is 0.
double gridValue(double from, double to, int i);


class GridFrame {
public:
    struct FitState {
        std::array<double, 3> scale{1, 1, 1};
        std::array<double, 3> centre{0, 0, 0};
    };

    // Every change handler and the draw button: the next frame evaluates every point.
    void markStale() { m_stale = true; }
    bool stale() const { return m_stale; }

    // One frame: pass 1 (a strip per u line), the fit after it when the frame began stale
    // and `fitting`, pass 2 (a strip per v line). `scl` is the scale bar (0..1000).
    void build(const GridRanges& ranges, const GridEvaluator& eval, bool fitting, int scl, Scene& scene,
               const Colour& colour = kPaleYellow);

    const FitState& fit() const { return m_fit; }
    // Evaluations made by the last build (2801 after a change, 400 otherwise).
    int evaluations() const { return m_evaluations; }

    // The display vertex of an evaluated point under the current fit.
    std::array<double, 3> display(const GridPoint& p) const;

private:
    void visit(int i, int j, double u, double v, const GridEvaluator& eval, bool pass1, Scene& scene);

    bool m_stale = false;
    bool m_fitFrame = false;  // this frame began stale: pass 1 feeds the bounds
    FitState m_fit;
    std::array<double, 3> m_max{}, m_min{};
    std::array<GridPoint, kCacheSlots> m_cache{};
    GridPoint m_out;
    int m_evaluations = 0;
};

// The fit of one axis after pass 1: scale 0.01 x scl / (max - min), centre (max + min) / 2;
// equal bounds keep the scale at 1.
void fitAxis(double max, double min, int scl, double& scale, double& centre);

}  // namespace viewer3d
