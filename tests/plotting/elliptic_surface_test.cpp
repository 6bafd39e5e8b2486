// The wire-frame surface of the elliptic integrals: the projection fills the picture's width
// and the upper half of its height, the mesh spans k from -0.01 to 1.01 and a from -π/50 to
// 2π + π/50, and the integrals rise along the amplitude over the whole turn (no folding back
// beyond π/2).
#include "plotting/elliptic_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"

namespace {

using plotting::EllipticSurface;
using plotting::LegendreKind;
using mathlib::kPi;
constexpr double kWidth = 4035, kHeight = 3885;

// The nodes of row p, in order of a: the end of every segment the row adds is one of its
// nodes (the edge along a and the edge towards the previous row share it).
std::vector<std::pair<double, double>> rowNodes(EllipticSurface& s, int p)
{
    std::vector<std::pair<double, double>> nodes;
    for (int i = 0; i <= p; ++i) {
        const auto segments = s.row(i);
        if (i < p)
            continue;
        for (const auto& seg : segments)
            if (nodes.empty() || nodes.back() != std::pair{seg.x2, seg.y2})
                nodes.emplace_back(seg.x2, seg.y2);
    }
    return nodes;
}

TEST(EllipticSurface, CornersFillTheWidthAndTheUpperHalf)
{
    for (auto kind : {LegendreKind::F, LegendreKind::E, LegendreKind::G, LegendreKind::D}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto s = EllipticSurface::prepare(kind, 0.3, 30, kWidth, kHeight);
        ASSERT_TRUE(s);
        const double far = 2 * kPi - 0.01;
        const double corners[4][2] = {{0.01, 0.01}, {0.99, 0.01}, {0.01, far}, {0.99, far}};
        double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const auto& [k, a] : corners) {
            const auto f = plotting::legendre(kind, a, k, 0.3, 30);
            ASSERT_TRUE(f);
            const double x = s->screenX(k, a), y = s->screenY(k, a, *f);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        EXPECT_NEAR(minX, 0, 1e-9);
        EXPECT_NEAR(maxX, kWidth, 1e-9);
        EXPECT_NEAR(minY, 0, 1e-9);
        EXPECT_NEAR(maxY, kHeight / 2, 1e-9);
    }
}

TEST(EllipticSurface, IntegralsRiseOverTheWholeTurn)
{
    // The integrands are positive, so each integral grows with the amplitude: a surface that
    // folded a back into [0, π/2] would fall again after π/2.
    const int p = 25;  // k = 0.49
    const double k = EllipticSurface::nodeK(p);
    EXPECT_NEAR(EllipticSurface::nodeK(0), -0.01, 1e-15);
    EXPECT_NEAR(EllipticSurface::nodeK(EllipticSurface::kNodes - 1), 1.01, 1e-12);
    EXPECT_NEAR(EllipticSurface::nodeA(0), -kPi / 50, 1e-15);
    EXPECT_NEAR(EllipticSurface::nodeA(EllipticSurface::kNodes - 1), 2 * kPi + kPi / 50, 1e-12);
    for (auto kind : {LegendreKind::F, LegendreKind::E, LegendreKind::G, LegendreKind::D}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto s = EllipticSurface::prepare(kind, 0.3, 30, kWidth, kHeight);
        ASSERT_TRUE(s);
        const auto nodes = rowNodes(*s, p);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(EllipticSurface::kNodes));
        double previous = -1e300;
        for (int q = 0; q < EllipticSurface::kNodes; ++q) {
            const double a = EllipticSurface::nodeA(q);
            const auto [x, y] = nodes[static_cast<std::size_t>(q)];
            EXPECT_NEAR(x, s->screenX(k, a), 1e-9) << q;
            // Back from the screen to the value: y = (y0 + sy (f - (k + a)/√3)) / 2.
            const double f = (2 * y - s->proj_y0) / s->proj_sy + (k + a) / std::sqrt(3.0);
            EXPECT_GT(f, previous) << "a " << a;
            previous = f;
        }
        // Over a whole turn the value grows by four times the complete integral.
        const auto whole = plotting::legendre(kind, kPi / 2, k, 0.3, 30);
        const auto first = plotting::legendre(kind, EllipticSurface::nodeA(0), k, 0.3, 30);
        ASSERT_TRUE(whole && first);
        EXPECT_NEAR(previous - *first, 4 * *whole - 2 * *first, 1e-8);
    }
}

}  // namespace
