// The wire-frame view of a Legendre integral f(a, k) over the modulus k (-0.01 to 1.01) and
// the amplitude a (-π/50 to 2π + π/50), projected obliquely into a picture measured in twips.
#pragma once

#include <optional>
#include <vector>

#include "plotting/elliptic_integrals.h"

namespace plotting {

struct SurfaceSegment {
    double x1, y1, x2, y2;
};

class EllipticSurface {
public:
    static constexpr int kNodes = 52;  // nodes per side: 51 cells around k = i/50, a = 2πj/50

    // `width` and `height`: the picture's outer size in twips. Empty when a corner value
    // fails or the corners span no width or height.
    static std::optional<EllipticSurface> prepare(LegendreKind kind, double n, int steps, double width,
                                                  double height);

    // Screen position of the point (k, a, f): x = x0 + sx·√3(a - k),
    // y = (y0 + sy·(f - (k + a)/√3)) / 2, larger values lower.
    double screenX(double k, double a) const;
    double screenY(double k, double a, double f) const;

    // The edges that node row p (0 .. kNodes-1) adds to the mesh: along a within the row and
    // towards row p - 1. Rows are taken in order; an edge with a failed end is left out.
    std::vector<SurfaceSegment> row(int p);

    static double nodeK(int p);
    static double nodeA(int q);

    double proj_x0 = 0, proj_y0 = 0, proj_sx = 0, proj_sy = 0;
    double plot_min_x = 0, plot_max_x = 0, plot_min_y = 0, plot_max_y = 0;

private:
    EllipticSurface(LegendreKind kind, double n, int steps) : m_kind(kind), m_n(n), m_steps(steps) {}

    LegendreKind m_kind;
    double m_n;
    int m_steps;
    std::vector<std::optional<double>> m_previous;  // f on the last row, by q
};

}  // namespace plotting
