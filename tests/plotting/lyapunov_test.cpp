// Lyapunov pictures: iteration counts, the a/b word, exponents against their analytic values,
// the colour ramp and schemes, parallel rows against one thread, the cell placement and the zoom.
#include "plotting/lyapunov.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "plotting/fractal_colours.h"

namespace {

using namespace plotting;

TEST(LyapunovSequence, SliderGivesWarmupAndTotal)
{
    const struct {
        int slider, warmup, total;
    } cases[] = {{20, 66, 200}, {5, 16, 50}, {200, 666, 2000}, {7, 23, 70}};
    for (const auto& c : cases) {
        const Iterations it = lyapunov_iterations(c.slider);
        EXPECT_EQ(it.warmup, c.warmup) << c.slider;
        EXPECT_EQ(it.total, c.total) << c.slider;
    }
}

TEST(LyapunovSequence, WordIsReadFromItsSecondLetter)
{
    const SequenceTable ab = sequence_table("ab");
    EXPECT_EQ(ab[1], 2);  // iteration 1 uses b
    EXPECT_EQ(ab[2], 1);
    EXPECT_EQ(ab[3], 2);
    EXPECT_EQ(ab[2000], 1);
    const SequenceTable w = sequence_table("aab");  // positions 2, 3, 1, 2, ...
    EXPECT_EQ((std::array<int, 4>{w[1], w[2], w[3], w[4]}), (std::array<int, 4>{1, 2, 1, 1}));
    const SequenceTable other = sequence_table("ax");  // any letter but "a" is b
    EXPECT_EQ(other[1], 2);
}

TEST(LyapunovSequence, RandomWordsHoldBothLettersWithinTheirLength)
{
    std::mt19937 rng(7);
    for (int span : {20, 10})
        for (int k = 0; k < 200; ++k) {
            const std::string w = random_word(rng, span);
            EXPECT_GE(w.size(), 2u);
            EXPECT_LE(w.size(), static_cast<std::size_t>(span + 1));
            EXPECT_NE(w.find('a'), std::string::npos);
            EXPECT_NE(w.find('b'), std::string::npos);
            EXPECT_EQ(w.find_first_not_of("ab"), std::string::npos);
        }
}

TEST(LyapunovSequence, RandomRangesLieBetweenThreeAndFour)
{
    std::mt19937 rng(11);
    for (int k = 0; k < 200; ++k) {
        const LyapunovRanges r = random_ranges(rng);
        EXPECT_LT(r.a_min, r.a_max);
        EXPECT_LT(r.b_min, r.b_max);
        EXPECT_GE(r.a_min, 3.0f);
        EXPECT_LE(r.a_max, 4.0f);
        EXPECT_GE(r.b_min, 3.0f);
        EXPECT_LE(r.b_max, 4.0f);
    }
}

// With a = b the map is the plain logistic map: r = 2 sits on its superstable point (every
// logarithm is ln 0 and skipped), r = 3,2 has a period-2 cycle of multiplier 0,16, and r = 4
// from 0,5 falls on 1 and then 0 for good (ln 4 every step). 134 steps are summed of N = 200.
TEST(LyapunovExponent, EqualParametersAgainstAnalyticValues)
{
    const Iterations it = lyapunov_iterations(20);
    const SequenceTable t = sequence_table("ab");
    const double ln2 = 1 / 1.442695;
    const struct {
        float r;
        double expected;
    } cases[] = {
        {2.0f, 0.0},
        {3.2f, 134 * std::log(0.16) / 2 * ln2 / 200},  // about -0,42553
        {4.0f, 134 * std::log(4.0) * ln2 / 200},       // about 0,64381
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(lyapunov_exponent(c.r, c.r, t, it), c.expected, 2e-4) << c.r;
        EXPECT_NEAR(lyapunov_exponent_double(c.r, c.r, t, it), c.expected, 2e-4) << c.r;
    }
    EXPECT_EQ(lyapunov_exponent(2.0f, 2.0f, t, it), 0.0f);
    EXPECT_NEAR(lyapunov_exponent(3.2f, 3.2f, t, it), -0.42553, 5e-5);
    EXPECT_NEAR(lyapunov_exponent(4.0f, 4.0f, t, it), 0.64381, 5e-5);
}

// The product kept folded gives the plain sum of logarithms (in double precision), closer than
// a single-precision running sum of ~1300 terms would.
TEST(LyapunovExponent, FoldedProductEqualsTheSumOfLogarithms)
{
    const SequenceTable t = sequence_table("aabab");
    const Iterations it = lyapunov_iterations(60);
    for (float a : {3.1f, 3.55f, 3.83f, 3.97f})
        for (float b : {2.9f, 3.4f, 3.7f, 3.99f}) {
            float x = 0.5f;
            double sum = 0;
            for (int j = 1; j < it.total; ++j) {
                const float r = t[static_cast<std::size_t>(j)] == 1 ? a : b;
                x = r * x * (1 - x);
                if (j >= it.warmup && r * std::abs(1 - 2 * x) > 0)
                    sum += std::log(static_cast<double>(r * std::abs(1 - 2 * x)));
            }
            EXPECT_NEAR(lyapunov_log_sum<float>(a, b, t, it.warmup, it.total), sum, 1e-6 * (1 + std::abs(sum)))
                << a << " " << b;
        }
}

// A parameter beyond 4 sends x to infinity: that step is skipped, x keeps its last value and
// the exponent stays a number.
TEST(LyapunovExponent, DivergentOrbitStaysFinite)
{
    const SequenceTable t = sequence_table("ab");
    const Iterations it = lyapunov_iterations(20);
    EXPECT_TRUE(std::isfinite(lyapunov_exponent(4.5f, 4.5f, t, it)));
    EXPECT_TRUE(std::isfinite(lyapunov_exponent_double(1e30f, 1e30f, t, it)));
    EXPECT_TRUE(std::isfinite(lyapunov_prepass_exponent(4.5, 4.5, t, it)));
}

TEST(LyapunovColours, HueRampRows)
{
    const struct {
        double t;
        Rgb expected;
    } cases[] = {
        {0.5, {50, 25, 0}},  {1.25, {37.5, 50, 0}}, {2.5, {0, 50, 25}},
        {3.5, {0, 25, 50}},  {4.5, {25, 0, 50}},    {5.75, {50, 0, 12.5}},
    };
    for (const auto& c : cases) {
        const auto rgb = hue_ramp(c.t, 0, 50);
        ASSERT_TRUE(rgb) << c.t;
        EXPECT_DOUBLE_EQ(rgb->red, c.expected.red) << c.t;
        EXPECT_DOUBLE_EQ(rgb->green, c.expected.green) << c.t;
        EXPECT_DOUBLE_EQ(rgb->blue, c.expected.blue) << c.t;
    }
    EXPECT_FALSE(hue_ramp(6.0, 0, 50));  // the pixel that sets a new extreme
    EXPECT_FALSE(hue_ramp(-0.5, 0, 50));
}

TEST(LyapunovColours, ChannelsRoundHalvesToEvenAndClampAt255)
{
    EXPECT_EQ(to_colour({2.5, 3.5, 0.5}), 2u | 4u << 8 | 0u << 16);
    EXPECT_EQ(to_colour({300, 255.6, 12}), 255u | 255u << 8 | 12u << 16);
    EXPECT_FALSE(to_colour({-1, 0, 0}));
    EXPECT_FALSE(to_colour({std::nan(""), 0, 0}));
}

TEST(LyapunovColours, SchemesTwoToFour)
{
    // lambda > 0 at a fraction 0,998 of the way to the top band: M = 128 f + 128 rounds to 256
    // and counts as 255.
    const double lmax = 1.0, lambda = (5 + 0.998) / 6;
    const double t = 6 * lambda / lmax, f = t - 5;
    const double S = 255 * std::sqrt(t / 6), P = 255 * f, M = 128 * f + 128;
    const auto c2 = lyapunov_colour(lambda, 0, lmax, 1), c3 = lyapunov_colour(lambda, 0, lmax, 2),
               c4 = lyapunov_colour(lambda, 0, lmax, 3);
    ASSERT_TRUE(c2 && c3 && c4);
    EXPECT_DOUBLE_EQ(c2->red, S);
    EXPECT_DOUBLE_EQ(c2->green, M);
    EXPECT_DOUBLE_EQ(c2->blue, P);
    EXPECT_DOUBLE_EQ(c3->red, M);
    EXPECT_DOUBLE_EQ(c3->green, S);
    EXPECT_DOUBLE_EQ(c4->blue, S);
    EXPECT_DOUBLE_EQ(c4->green, P);
    EXPECT_EQ(*to_colour(*c3) & 0xFF, 255u);  // M clamped
    // Non-positive exponents use M = 128 f and t = 6 lambda / lmin.
    const auto neg = lyapunov_colour(-0.25, -1.0, 0, 1);
    ASSERT_TRUE(neg);
    EXPECT_DOUBLE_EQ(neg->green, 128 * 0.5);
    // Zero while no negative exponent was seen is placed at t = 0.
    const auto zero = lyapunov_colour(0, 0, 0, 0);
    ASSERT_TRUE(zero);
    EXPECT_DOUBLE_EQ(zero->red, 255);
    EXPECT_DOUBLE_EQ(zero->green, 30);
}

TEST(LyapunovColours, NewExtremeTakesThePreviousColourInC1Only)
{
    LyapunovPalette c1(-1, 1, 0);
    const std::uint32_t first = c1.next(0.5);
    EXPECT_EQ(first, *to_colour(*hue_ramp(3.0, 0, 50)));
    EXPECT_EQ(c1.next(1.5), first);  // new maximum: t = 6
    EXPECT_DOUBLE_EQ(c1.lmax(), 1.5);
    LyapunovPalette fresh(0, 0, 0);
    EXPECT_EQ(fresh.next(0.7), 0u);  // black before any colour
    LyapunovPalette c2(-1, 1, 1);
    EXPECT_EQ(c2.next(1.5), 255u | 128u << 8);  // S = 255, M = 128, P = 0
}

LyapunovSetup smallSetup()
{
    LyapunovSetup s;
    s.width = 37.5;
    s.height = 23;
    s.ranges = {3.2f, 3.95f, 3.0f, 3.9f};
    s.word = "aabab";
    s.it = lyapunov_iterations(10);
    s.scheme = 0;
    return s;
}

TEST(LyapunovImageTest, ParallelRowsThenOrderedColouringEqualOneThread)
{
    for (int scheme = 0; scheme < 4; ++scheme) {
        LyapunovSetup s = smallSetup();
        s.scheme = scheme;
        LyapunovImage sequential(s), parallel(s);
        for (int r = 1; r <= sequential.rows(); ++r)
            sequential.compute_row(r);
        std::atomic<bool> stop{false};
        std::atomic<int> done{0};
        ASSERT_TRUE(parallel.compute(4, stop, done));
        EXPECT_EQ(done.load(), parallel.rows());
        EXPECT_EQ(parallel.colour().cells, sequential.colour().cells) << scheme;
    }
}

TEST(LyapunovImageTest, RowsColumnsAndParametersOfThePicture)
{
    LyapunovImage img(smallSetup());
    EXPECT_EQ(img.rows(), 22);     // r < 23
    EXPECT_EQ(img.columns(), 37);  // c < 37,5
    const float da = static_cast<float>((3.95f - 3.2f) / 23.0);
    EXPECT_FLOAT_EQ(img.row_parameter(1), 3.2f + da);
    EXPECT_NEAR(img.row_parameter(22), 3.2f + 22 * da, 1e-5);
    for (int r = 1; r <= img.rows(); ++r)
        img.compute_row(r);
    // Pixel exponents are the single function's at each (a, b), clipped to +-2.
    const SequenceTable t = sequence_table("aabab");
    for (int r : {1, 11, 22})
        for (int c : {1, 20, 37}) {
            float l = lyapunov_exponent(img.row_parameter(r), img.column_parameter(c), t, smallSetup().it);
            if (std::abs(l) > 2)
                l = 0;
            EXPECT_EQ(img.exponent(r, c), l);
        }
    // The last row and column (23, 38 would be the next) stay black; so does row 23.
    const ColourBuffer buf = img.colour();
    EXPECT_EQ(buf.rows, 23);
    EXPECT_EQ(buf.columns, 37);
    for (int c = 0; c <= 37; ++c)
        EXPECT_EQ(buf.at(23, c), 0u);
}

TEST(LyapunovImageTest, StopEndsBeforeTheRows)
{
    LyapunovImage img(smallSetup());
    std::atomic<bool> stop{true};
    std::atomic<int> done{0};
    EXPECT_FALSE(img.compute(2, stop, done));
    EXPECT_EQ(done.load(), 0);
}

TEST(LyapunovImageTest, PrepassSeedsExtremesOfBothSigns)
{
    LyapunovImage img(smallSetup());
    const auto [lmin, lmax] = img.prepass();
    EXPECT_LT(lmin, 0);
    EXPECT_GT(lmax, 0);
    EXPECT_LE(lmax, 2);
    EXPECT_GE(lmin, -2);
    // A picture less than 10 high still ends (its coarse step is taken as 1).
    LyapunovSetup s = smallSetup();
    s.height = 4;
    const auto [m0, m1] = LyapunovImage(s).prepass();
    EXPECT_LE(m0, m1);
}

TEST(LyapunovImageTest, CellsArePlacedWithRowOneAtTheBottom)
{
    ColourBuffer buf(4, 5);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            buf.at(r, c) = static_cast<std::uint32_t>(10 * r + c);
    const std::vector<std::uint32_t> px = place_cells(buf, 5, 4, 5, 4, 99);
    // (c, H - r + 1): row 4 lands on pixel row 1, row 1 would be row 4 (outside).
    EXPECT_EQ(px[1 * 5 + 1], 41u);
    EXPECT_EQ(px[3 * 5 + 2], 22u);
    EXPECT_EQ(px[0], 99u);       // pixel row 0 and column 0: nothing lands there
    EXPECT_EQ(px[2 * 5 + 0], 99u);
}

TEST(LyapunovZoom, PressAndReleaseMapToMinMaxRanges)
{
    const LyapunovRanges img{3.0f, 4.0f, 2.0f, 4.0f};
    EXPECT_TRUE(zoom_ready(img));
    EXPECT_FALSE(zoom_ready({}));
    // Release above and left of the press: the ranges still come out in min/max order.
    const ZoomPoint press = zoom_point(img, 150, 75, 200, 100);   // a = 4 - 0,75, b = 2 + 1,5
    const ZoomPoint release = zoom_point(img, 50, 25, 200, 100);  // a = 4 - 0,25, b = 2 + 0,5
    EXPECT_FLOAT_EQ(press.a, 3.25f);
    EXPECT_FLOAT_EQ(press.b, 3.5f);
    const LyapunovRanges z = zoom_rectangle(press, release);
    EXPECT_FLOAT_EQ(z.a_min, 3.25f);
    EXPECT_FLOAT_EQ(z.a_max, 3.75f);
    EXPECT_FLOAT_EQ(z.b_min, 2.5f);
    EXPECT_FLOAT_EQ(z.b_max, 3.5f);
    // A click without a drag gives equal bounds.
    const LyapunovRanges same = zoom_rectangle(press, press);
    EXPECT_EQ(same.a_min, same.a_max);
    EXPECT_EQ(same.b_min, same.b_max);
}

}  // namespace
