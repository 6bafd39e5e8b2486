// The 3-D view's grid: its exponents against the picture's function, zeroing before each
// computation, and the height field's vertices and colours.
#include "plotting/lyapunov_field.h"

#include <atomic>
#include <cmath>

#include <gtest/gtest.h>

#include "plotting/fractal_colours.h"
#include "viewer3d/scene.h"

namespace {

using namespace plotting;

TEST(LyapunovField, GridHoldsThePictureExponents)
{
    auto field = std::make_unique<LyapunovField>();
    const LyapunovRanges g{2.5f, 3.3f, 2.8f, 3.2f};  // periodic orbits: single and double agree
    const SequenceTable t = sequence_table("ab");
    const Iterations it = lyapunov_iterations(20);
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    ASSERT_TRUE(field->compute(20, g, t, it, 2, stop, done));
    const float da = static_cast<float>((g.a_max - g.a_min) / 20.0), db = static_cast<float>((g.b_max - g.b_min) / 20.0);
    float a = g.a_min;
    for (int i = 1; i < 20; ++i) {
        a += da;
        float b = g.b_min;
        for (int j = 1; j < 20; ++j) {
            b += db;
            EXPECT_EQ(field->grille(i, j), lyapunov_exponent_double(a, b, t, it));
            EXPECT_NEAR(field->grille(i, j), lyapunov_exponent(a, b, t, it), 2e-3) << i << " " << j;
        }
    }
    for (int k = 0; k <= 20; ++k) {
        EXPECT_EQ(field->grille(20, k), 0.0);
        EXPECT_EQ(field->grille(k, 20), 0.0);
    }
}

TEST(LyapunovField, EachComputationStartsFromAZeroedGrid)
{
    auto field = std::make_unique<LyapunovField>();
    const SequenceTable t = sequence_table("aab");
    const Iterations it = lyapunov_iterations(5);
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    ASSERT_TRUE(field->compute(200, {3, 4, 3, 4}, t, it, 2, stop, done));
    EXPECT_NE(field->grille(150, 150), 0.0);
    ASSERT_TRUE(field->compute(100, {3, 4, 3, 4}, t, it, 2, stop, done));
    EXPECT_EQ(field->grille(150, 150), 0.0);  // not left over from the 200 x 200 grid
    EXPECT_EQ(field->grille(100, 50), 0.0);
}

TEST(LyapunovField, HeightFieldStripsHeightsAndColours)
{
    auto field = std::make_unique<LyapunovField>();
    const int n = 4;
    // All negative exponents but the unwritten last row and column (0).
    for (int i = 1; i < n; ++i)
        for (int j = 1; j < n; ++j)
            field->grille(i, j) = -0.1 * (i + j);
    field->grille(1, 1) = 5;  // beyond 2: coloured as 0, but counted in the height scale
    double scale = 0;
    viewer3d::Scene scene;
    field->build_scene(n, 0, scale, scene);
    ASSERT_EQ(scene.runs().size(), 2u * n);
    EXPECT_EQ(scene.vertexCount(), 2u * n * n);
    EXPECT_DOUBLE_EQ(scale, 5 / (5 - (-0.6)));
    // First vertex of the first strip: cell (1, 1) at ((1 - 2) / 0.6, -h, (1 - 2) / 0.6).
    const double centre = (5 - 0.6) / 2;
    EXPECT_FLOAT_EQ(scene.vertices()[0], static_cast<float>(-1 / 0.6));
    EXPECT_FLOAT_EQ(scene.vertices()[1], static_cast<float>(-scale * (5 - centre) / 2));
    EXPECT_FLOAT_EQ(scene.vertices()[2], static_cast<float>(-1 / 0.6));
    // Its colour: e = 0 with no negative value seen yet, t = 0: ramp lo 30, hi 255, unrounded.
    EXPECT_FLOAT_EQ(scene.colours()[0], 1.0f);
    EXPECT_FLOAT_EQ(scene.colours()[1], 30.0f / 255);
    // Second vertex, cell (2, 1) = -0,3: a new minimum (t = 6) keeps the previous colour.
    EXPECT_FLOAT_EQ(scene.colours()[3], 1.0f);
    EXPECT_FLOAT_EQ(scene.colours()[4], 30.0f / 255);
}

TEST(LyapunovField, FlatGridKeepsThePreviousScale)
{
    auto field = std::make_unique<LyapunovField>();
    double scale = 0.75;
    viewer3d::Scene scene;
    field->build_scene(100, 0, scale, scene);
    EXPECT_EQ(scale, 0.75);
    EXPECT_EQ(scene.vertexCount(), 2u * 100 * 100);
}

}  // namespace
