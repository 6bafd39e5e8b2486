// Bézier curves on 16-bit integer points: the segment of two points, the rounding of each
// construction step, and the distance to the exact Bernstein form.
#include "plotting/bezier.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace {

using namespace plotting;

// toInt16 rounds halves to even (2.5 to 2, 3.5 to 4, -2.5 to -2) and gives nullopt outside
// -32768..32767 or for NaN. 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to
// -32768 and is kept.
TEST(Bezier, RoundingToSixteenBits)
{
    struct Case {
        double v;
        std::optional<int> r;
    };
    const Case cases[] = {{2.5, 2},         {3.5, 4},         {-2.5, -2},          {0.49, 0},
                          {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768}, {-32769, std::nullopt},
                          {NAN, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(toInt16(c.v), c.r);
    }
    // A centre out of range leaves no control points: the curve of the others is not theirs.
    EXPECT_EQ(controlPoints({{10.4, 20.5}, {-7.5, 3}}), (std::vector<IntPoint>{{10, 20}, {-8, 3}}));
    EXPECT_EQ(controlPoints({{10.4, 20.5}, {40000, 5}, {-7.5, 3}}), std::nullopt);
    // A coordinate below the range voids the list just as one above it does.
    EXPECT_EQ(controlPoints({{10.4, 20.5}, {5, -32769}}), std::nullopt);
}

TEST(Bezier, TwoPointsGiveTheSegment)
{
    // The curve holds 1000 points for t = 1..1000 at u = t/1000, without the start point. Here x
    // equals t, and y is 0.501 t rounded, so t = 1000 gives 501.
    const auto curve = bezierCurve({{0, 0}, {1000, 501}});
    ASSERT_EQ(curve.size(), 1000u);
    for (int t = 1; t <= 1000; ++t) {
        const IntPoint p = curve[static_cast<std::size_t>(t - 1)];
        ASSERT_EQ(p.x, t);
        ASSERT_EQ(p.y, static_cast<int>(std::nearbyint(0.501 * t))) << t;
    }
    EXPECT_EQ(curve.back(), (IntPoint{1000, 501}));
    // Two equal points give (5, 7) a thousand times. With false, coordinateList joins the y values
    // with ';'; with true it takes the x values, as "1;-3" below shows.
    EXPECT_EQ(coordinateList(bezierCurve({{5, 7}, {5, 7}}), false), [] {
        std::string s = "7";
        for (int i = 1; i < 1000; ++i)
            s += ";7";
        return s;
    }());
    // A single point gives an empty curve.
    EXPECT_TRUE(bezierCurve({{1, 1}}).empty());
}

TEST(Bezier, EachStepIsRounded)
{
    // At u = 1/2: (1 + 2)/2 = 1.5 -> 2 and (2 + 5)/2 = 3.5 -> 4, then (2 + 4)/2 = 3; the
    // exact (1 + 2·2 + 5)/4 = 2.5 would round to 2.
    const auto curve = bezierCurve({{1, 10}, {2, 20}, {5, 40}});
    // Index 499 is t = 500, that is u = 1/2.
    ASSERT_EQ(curve.size(), 1000u);
    EXPECT_EQ(curve[499].x, 3);
    EXPECT_EQ(curve[499].y, 22);  // 15 and 30, then 22.5 -> 22
    EXPECT_EQ(coordinateList({{1, 2}, {-3, 4}}, true), "1;-3");
}

TEST(Bezier, WithinHalfAUnitPerLevelOfTheBernsteinForm)
{
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> coord(-32768, 32767);
    for (int n : {2, 3, 5, 10, 33, 64}) {
        SCOPED_TRACE(n);
        std::vector<IntPoint> pts;
        for (int i = 0; i < n; ++i)
            pts.push_back({coord(rng), coord(rng)});
        const auto curve = bezierCurve(pts);
        ASSERT_EQ(curve.size(), 1000u);
        // Each of the n - 1 construction levels rounds by at most half a unit, so the error can
        // reach (n - 1)/2. With n = 64, that is 31.5.
        const double bound = (n - 1) / 2.0;
        for (int t = 1; t <= 1000; ++t) {
            const double u = t / 1000.0;
            double x = 0, y = 0;
            for (int k = 0; k < n; ++k) {
                // lgamma(n) is log((n-1)!), so logC is log C(n-1, k). w is then the Bernstein
                // weight of point k at u.
                const double logC = std::lgamma(n) - std::lgamma(k + 1) - std::lgamma(n - k);
                const double w = std::exp(logC) * std::pow(u, k) * std::pow(1 - u, n - 1 - k);
                x += w * pts[static_cast<std::size_t>(k)].x;
                y += w * pts[static_cast<std::size_t>(k)].y;
            }
            const IntPoint p = curve[static_cast<std::size_t>(t - 1)];
            // The 1e-6 allows for floating-point error in the reference sum itself.
            ASSERT_LE(std::fabs(p.x - x), bound + 1e-6) << "t " << t;
            ASSERT_LE(std::fabs(p.y - y), bound + 1e-6) << "t " << t;
        }
    }
}

}  // namespace
