/*
 * Draws a grid of Legendre integral values over modulus k and amplitude a as an oblique
 * projection. prepare evaluates the integral at four corners, k 0.01 or 0.99 and a 0.01 or 2π -
 * 0.01, projects each as X = √3(a - k), Y = f - (k + a)/√3, and scales the corners' bounding box
 * to the picture. row(p) then computes one grid line at k = nodeK(p). It joins neighbours in a
 * and, through m_previous, the same node of the row computed before, so rows are meant to come in
 * increasing p.
 */
#include "plotting/elliptic_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotting {

namespace {
const double kRoot3 = std::sqrt(3.0);
}

// nodeK(1) = 0.01 and nodeK(50) = 0.99, the corner moduli used by prepare; nodeK(0) is -0.01.
double EllipticSurface::nodeK(int p) { return p / 50.0 - 0.01; }
// nodeA(0) = -π/50, and each further node adds 2π/50.
double EllipticSurface::nodeA(int q) { return 2 * std::numbers::pi * q / 50 - std::numbers::pi / 50; }

std::optional<EllipticSurface> EllipticSurface::prepare(LegendreKind kind, double n, int steps, double width,
                                                        double height)
{
    EllipticSurface s(kind, n, steps);
    const double far = 2 * std::numbers::pi - 0.01;
    const double corners[4][2] = {{0.01, 0.01}, {0.99, 0.01}, {0.01, far}, {0.99, far}};
    bool first = true;
    for (const auto& [k, a] : corners) {
        const auto f = legendre(kind, a, k, n, steps);
        if (!f)
            return std::nullopt;
        const double X = kRoot3 * (a - k);
        const double Y = *f - (k + a) / kRoot3;
        if (first) {
            s.plot_min_x = s.plot_max_x = X;
            s.plot_min_y = s.plot_max_y = Y;
            first = false;
        }
        s.plot_min_x = std::min(s.plot_min_x, X);
        s.plot_max_x = std::max(s.plot_max_x, X);
        s.plot_min_y = std::min(s.plot_min_y, Y);
        s.plot_max_y = std::max(s.plot_max_y, Y);
    }
    const double spanX = s.plot_max_x - s.plot_min_x;
    const double spanY = s.plot_max_y - s.plot_min_y;
    // If a corner fails or the box is flat, no surface is produced rather than a division by zero.
    if (!(spanX > 0) || !(spanY > 0) || !std::isfinite(spanX) || !std::isfinite(spanY))
        return std::nullopt;
    s.proj_sx = width / spanX;
    s.proj_x0 = -s.plot_min_x * width / spanX;
    s.proj_sy = height / spanY;
    s.proj_y0 = -s.plot_min_y * height / spanY;
    return s;
}

double EllipticSurface::screenX(double k, double a) const { return proj_x0 + proj_sx * kRoot3 * (a - k); }

double EllipticSurface::screenY(double k, double a, double f) const
{
    // The halving maps the corner range of Y onto 0..height/2.
    return (proj_y0 + proj_sy * (f - (k + a) / kRoot3)) / 2;
}

std::vector<SurfaceSegment> EllipticSurface::row(int p)
{
    const double k = nodeK(p);
    std::vector<std::optional<double>> values(kNodes);
    for (int q = 0; q < kNodes; ++q)
        values[static_cast<std::size_t>(q)] = legendre(m_kind, nodeA(q), k, m_n, m_steps);

    std::vector<SurfaceSegment> out;
    const auto point = [this](double kk, double a, double f) {
        return std::pair{screenX(kk, a), screenY(kk, a, f)};
    };
    for (int q = 0; q < kNodes; ++q) {
        const auto& f = values[static_cast<std::size_t>(q)];
        // A failed node draws nothing and drops both links that would reach it.
        if (!f)
            continue;
        const auto [x, y] = point(k, nodeA(q), *f);
        if (q > 0) {
            if (const auto& g = values[static_cast<std::size_t>(q - 1)]) {
                const auto [x0, y0] = point(k, nodeA(q - 1), *g);
                out.push_back({x0, y0, x, y});
            }
        }
        // On the first call m_previous is empty, so no links to an earlier row are made.
        if (p > 0 && m_previous.size() == values.size()) {
            if (const auto& g = m_previous[static_cast<std::size_t>(q)]) {
                const auto [x0, y0] = point(nodeK(p - 1), nodeA(q), *g);
                out.push_back({x0, y0, x, y});
            }
        }
    }
    m_previous = std::move(values);
    return out;
}

}  // namespace plotting
