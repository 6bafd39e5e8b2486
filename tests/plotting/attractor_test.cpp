// Strange attractors: the quadratic map's terms, the three rejection tests on the Hénon map
// and on divergent or still sets, the search and the drawing's frame and colours.
#include "plotting/attractor.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using plotting::Attractor;

Attractor henon()
{
    Attractor h;
    h.coef.fill(0);
    h.coef[3] = 1;     // constant of x'
    h.coef[6] = -1.4;  // x^2
    h.coef[2] = 1;     // y
    h.coef[255] = 0.3; // x in y'
    h.restart();
    return h;
}

TEST(AttractorMap, TermsInTheirOrder)
{
    Attractor m;
    for (int k = 0; k < 505; ++k)
        m.coef[static_cast<std::size_t>(k)] = k;
    const double x = 2, y = 3;
    // x' = c1 y^2 + c2 y + c3 + c4 xy + c5 x + c6 x^2
    EXPECT_DOUBLE_EQ(m.polx(x, y), 1 * 9 + 2 * 3 + 3 + 4 * 6 + 5 * 2 + 6 * 4);
    EXPECT_DOUBLE_EQ(m.poly(x, y), 251 * 9 + 252 * 3 + 253 + 254 * 6 + 255 * 2 + 256 * 4);
    EXPECT_DOUBLE_EQ(m.polx(0, 0), 3);  // 0^0 counts as 1
}

TEST(AttractorSearch, HenonPassesTheThreeTests)
{
    Attractor h = henon();
    for (int n = 1; n <= Attractor::kSearchSteps; ++n)
        ASSERT_FALSE(h.search_step()) << "dropped at step " << n;
    EXPECT_EQ(h.steps(), 1000);
    EXPECT_GE(static_cast<double>(h.somme_lyap()) / h.steps(), 0.005);
    EXPECT_NEAR(h.xmin(), -1.2825, 2e-3);
    EXPECT_NEAR(h.xmax(), 1.2728, 2e-3);
    EXPECT_NEAR(h.ymin(), -0.3848, 2e-3);
    EXPECT_NEAR(h.ymax(), 0.3819, 2e-3);
}

TEST(AttractorSearch, DivergentStillAndContractingSetsAreDropped)
{
    Attractor far;
    far.coef.fill(0);
    far.coef[6] = 2;  // x' = 2 x^2 + 1: runs away
    far.coef[3] = 1;
    far.restart();
    bool dropped = false;
    for (int n = 0; n < 50 && !dropped; ++n)
        dropped = far.search_step();
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(far.needs_new_set());

    Attractor still;
    still.coef.fill(0);  // (0, 0) maps onto itself: the orbit stands still
    still.restart();
    EXPECT_TRUE(still.search_step());

    Attractor contracting;  // a linear contraction keeps moving slowly but never stretches
    contracting.coef.fill(0);
    contracting.coef[5] = 0.9;
    contracting.coef[3] = 0.1;
    contracting.coef[252] = 0.9;
    contracting.coef[253] = 0.05;
    contracting.restart();
    int n = 0;
    while (!contracting.search_step() && n < 1000)
        ++n;
    EXPECT_LT(n, 1000);
    EXPECT_GT(contracting.steps(), 100);  // dropped by the Lyapunov test, after step 100
}

// A set that passes 999 steps and fails at the 1000th is not kept: x drifts by 1000,5 a step
// (beyond 1e6 at step 1000) while y' = 1 - 1,9 y^2 stretches.
TEST(AttractorSearch, SetDroppedAtTheLastStepIsNotKept)
{
    Attractor drift;
    drift.coef.fill(0);
    drift.coef[3] = 1000.5;
    drift.coef[5] = 1;
    drift.coef[253] = 1;
    drift.coef[251] = -1.9;
    drift.restart();
    for (int n = 1; n < Attractor::kSearchSteps; ++n)
        ASSERT_FALSE(drift.search_step()) << "dropped at step " << n;
    EXPECT_TRUE(drift.search_step());
    EXPECT_EQ(drift.steps(), 1000);
    EXPECT_TRUE(drift.needs_new_set());

    // Through the search: the same set uses up its budget of 1000 steps and is not found.
    drift.restart();
    std::mt19937 rng(1);
    EXPECT_FALSE(drift.search(rng, 1000));
    EXPECT_TRUE(drift.needs_new_set());
}

TEST(AttractorSearch, RandomSearchFindsAKeptSet)
{
    std::mt19937 rng(3);
    Attractor a;
    ASSERT_TRUE(a.search(rng, 5'000'000));
    EXPECT_EQ(a.steps(), 1000);
    EXPECT_FALSE(a.needs_new_set());
    EXPECT_GE(static_cast<double>(a.somme_lyap()) / 1000, 0.005);
}

TEST(AttractorDrawing, PointsLieInThePictureWithFadingColour)
{
    Attractor h = henon();
    for (int n = 0; n < 1000; ++n)
        h.search_step();
    const int nmax = 3000;
    int drawn = 0;
    unsigned lastBlue = 256;
    while (h.steps() < nmax) {
        const auto p = h.draw_step(400, 300, nmax);
        ASSERT_TRUE(p);
        EXPECT_GE(p->x, 0);
        EXPECT_LE(p->x, 400);
        EXPECT_GE(p->y, 0);
        EXPECT_LE(p->y, 300);
        const unsigned blue = p->colour >> 16 & 0xFF;
        EXPECT_LE(blue, lastBlue);  // k = 255 - 255 N / NMAX falls
        lastBlue = blue;
        ++drawn;
    }
    EXPECT_EQ(drawn, 2000);
    EXPECT_EQ(lastBlue, 0u);
}

// Far out of the unit range, the red channel passes 32767: the point is left out.
TEST(AttractorDrawing, ChannelBeyondSixteenBitsDropsThePoint)
{
    Attractor line;
    line.coef.fill(0);
    line.coef[3] = 1e6;  // x' = 1e6 whatever the point; y' = 0
    line.restart();
    line.draw_step(100, 100, 10000);  // from (0, 0): x - XL is small
    const auto p = line.draw_step(100, 100, 10000);  // at x = 1e6: (x - XL) k is about 2.8e8
    EXPECT_FALSE(p);
}

}  // namespace
