// The surface grid: the grid values, the cache that keeps the interior between changes, the
// border evaluated every frame, the bounding-box fit and the display mapping.
#include "viewer3d/grid_frame.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include "mathlib/trigo.h"

namespace {

using viewer3d::GridFrame;
using viewer3d::GridPoint;
using viewer3d::GridRanges;
using viewer3d::Scene;

using mathlib::kPi;

TEST(GridFrame, MiddleLineIsExactlyZeroOnSymmetricRanges)
{
    struct Range {
        const char* what;
        double from, to;
    };
    const Range ranges[] = {
        {"-pi..pi", -kPi, kPi},
        {"-2pi..2pi", -2 * kPi, 2 * kPi},
        {"0.05-pi..pi-0.05", 0.05 - kPi, kPi - 0.05},
        {"-pi/2..pi/2", -kPi / 2, kPi / 2},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(viewer3d::gridValue(r.from, r.to, 25), 0.0);
        EXPECT_EQ(viewer3d::gridValue(r.from, r.to, 0), r.from);
        EXPECT_EQ(viewer3d::gridValue(r.from, r.to, 50), r.to);
    }
}

TEST(GridFrame, RecomputeFrameEvaluatesEveryPointThenOnlyTheBorder)
{
    GridFrame grid;
    Scene scene;
    int calls = 0;
    const auto eval = [&](double u, double v, GridPoint& p) {
        ++calls;
        p = {u, v, u * v};
    };
    const GridRanges r{-1, 1, -1, 1};
    grid.markStale();
    grid.build(r, eval, false, 500, scene);
    EXPECT_EQ(grid.evaluations(), 2801);
    EXPECT_EQ(calls, 2801);
    EXPECT_FALSE(grid.stale());
    ASSERT_EQ(scene.runs().size(), 102u);
    for (const auto& run : scene.runs())
        EXPECT_EQ(run.count, 51u);

    scene.clear();
    grid.build(r, eval, false, 500, scene);
    EXPECT_EQ(grid.evaluations(), 400);
}

// The interior comes from the cache until the next change; the border follows the evaluation.
TEST(GridFrame, SteadyFrameDrawsTheCachedInterior)
{
    GridFrame grid;
    Scene scene;
    double lift = 0;
    const auto eval = [&](double u, double v, GridPoint& p) { p = {u, v, lift}; };
    const GridRanges r{0, 50, 0, 50};
    grid.markStale();
    grid.build(r, eval, false, 500, scene);
    lift = 7;
    scene.clear();
    grid.build(r, eval, false, 500, scene);
    // Pass 1, strip i = 10: point j = 0 is on the border, j = 1..49 cached; display y is -z.
    const auto& run = scene.runs()[10];
    const float* v = scene.vertices().data() + run.first * 3;
    EXPECT_FLOAT_EQ(v[1], -7.0f);           // (10, 0): border, evaluated again
    EXPECT_FLOAT_EQ(v[3 * 1 + 1], 0.0f);    // (10, 1): cached
    EXPECT_FLOAT_EQ(v[3 * 49 + 1], 0.0f);   // (10, 49): cached
    EXPECT_FLOAT_EQ(v[3 * 50 + 1], -7.0f);  // (10, 50): border
    grid.markStale();
    scene.clear();
    grid.build(r, eval, false, 500, scene);
    EXPECT_FLOAT_EQ(scene.vertices()[scene.runs()[10].first * 3 + 3 * 25 + 1], -7.0f);
}

TEST(GridFrame, OutputsHoldWhatTheEvaluationDoesNotWriteAndStartAtZero)
{
    GridFrame grid;
    Scene scene;
    const GridRanges r{-1, 1, -1, 1};
    int n = 0;
    // Writes z only on the very first point of each frame; x, y never.
    const auto eval = [&](double, double, GridPoint& p) {
        if (n++ == 0)
            p.z = 3;
    };
    grid.markStale();
    grid.build(r, eval, false, 500, scene);
    for (std::size_t k = 0; k < scene.vertexCount(); ++k) {
        EXPECT_EQ(scene.vertices()[3 * k], 0.0f);
        EXPECT_EQ(scene.vertices()[3 * k + 1], -3.0f);
    }
}

TEST(GridFrame, FitDrawsEachAxisFiveUnitsLongAtScale500)
{
    struct Case {
        const char* what;
        int scl;
        double extent;  // display length of each axis
    };
    const Case cases[] = {{"half scale", 500, 5.0}, {"full scale", 1000, 10.0}, {"scale 0", 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridFrame grid;
        Scene scene;
        // x in [-3, 1], y in [10, 30], z in [0, 0.5]
        const auto eval = [](double u, double v, GridPoint& p) { p = {-1 + 2 * u, 20 + 10 * v, (u + 1) / 4}; };
        grid.markStale();
        grid.build({-1, 1, -1, 1}, eval, true, c.scl, scene);
        EXPECT_DOUBLE_EQ(grid.fit().centre[0], -1);
        EXPECT_DOUBLE_EQ(grid.fit().centre[1], 20);
        EXPECT_DOUBLE_EQ(grid.fit().centre[2], 0.25);
        // Pass 1 is drawn unfitted, pass 2 fitted.
        const float* first = scene.vertices().data();
        EXPECT_FLOAT_EQ(first[0], -3.0f);
        const auto& run = scene.runs()[51];  // pass 2, j = 0: i runs 0..50
        const float* a = scene.vertices().data() + run.first * 3;
        const float* b = a + 3 * 50;
        EXPECT_NEAR(std::fabs(b[0] - a[0]), c.extent, 1e-5);
        EXPECT_NEAR(std::fabs(b[1] - a[1]), c.extent, 1e-5);  // display y is the fitted z
    }
}

TEST(GridFrame, FitKeepsTheStartingBoundsAndScaleOneForAFlatAxis)
{
    GridFrame grid;
    Scene scene;
    // x all above 1110, y all equal, z in [-1, 1]
    const auto eval = [](double u, double, GridPoint& p) { p = {2000 + u, 4, u}; };
    grid.markStale();
    grid.build({-1, 1, -1, 1}, eval, true, 500, scene);
    // x: max 2001, min stays 1110.
    EXPECT_DOUBLE_EQ(grid.fit().centre[0], (2001.0 + 1110.0) / 2);
    EXPECT_DOUBLE_EQ(grid.fit().scale[0], 5.0 / (2001.0 - 1110.0));
    // y: max = min = 4: scale 1, centre 4.
    EXPECT_DOUBLE_EQ(grid.fit().scale[1], 1.0);
    EXPECT_DOUBLE_EQ(grid.fit().centre[1], 4.0);
}

TEST(GridFrame, VerticesBeyondSinglePrecisionBreakTheStrip)
{
    GridFrame grid;
    Scene scene;
    // Row i = 20 has a point too large for a float at j = 10 and a NaN at j = 30.
    const auto eval = [](double u, double v, GridPoint& p) {
        p = {u, v, 0};
        if (u == 20 && v == 10)
            p.z = 1e300;
        if (u == 20 && v == 30)
            p.x = std::nan("");
    };
    grid.markStale();
    grid.build({0, 50, 0, 50}, eval, false, 500, scene);
    // Strip 20 became three runs: j 0..9, 11..29, 31..50.
    std::size_t count = 0;
    for (const auto& run : scene.runs())
        count += run.count;
    EXPECT_EQ(scene.runs().size(), 102u + 2u + 2u);  // u line 20 and v lines 10, 30 break once each
    EXPECT_EQ(count, 102u * 51u - 4u);
    for (float f : scene.vertices())
        EXPECT_TRUE(std::isfinite(f));
}

}  // namespace
