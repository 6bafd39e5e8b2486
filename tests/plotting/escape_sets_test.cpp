// Julia and Mandelbrot pictures: orbits inside and outside, orientation, colours and the
// random Julia parameter.
#include "plotting/escape_sets.h"

#include <atomic>
#include <cmath>

#include <gtest/gtest.h>

#include "plotting/fractal_colours.h"

namespace {

using namespace plotting;

// For c = 0 the orbit z <- z^2 stays bounded inside the unit disc and escapes outside |z| > 1.
TEST(JuliaSet, ZeroParameterKeepsTheUnitDisc)
{
    const double W = 80, H = 60;
    const EscapeImage img(EscapeKind::Julia, W, H, 200, {0, 0});
    int inside = 0;
    for (int r = 1; r <= 60; ++r)
        for (int k = 1; k <= 80; ++k) {
            const double re = 2 * (k - W / 2) / (W / 2), im = 2 * (r - H / 2) / (H / 2);
            const double n2 = re * re + im * im;
            if (n2 < 1) {
                EXPECT_EQ(img.escape(r, k), 0) << r << " " << k;
                ++inside;
            } else if (n2 > 1.01) {
                EXPECT_GT(img.escape(r, k), 0) << r << " " << k;
            }
        }
    EXPECT_GT(inside, 100);
}

TEST(MandelbrotSet, RealPartRunsUpwardsAndImaginaryAcross)
{
    const double W = 120, H = 160;
    const EscapeImage img(EscapeKind::Mandelbrot, W, H, 200);
    // c = 0: real part 2 (r - 80) / 80 - 1 = 0 at r = 120, imaginary part 0 at k = 60.
    EXPECT_EQ(img.escape(120, 60), 0);
    // c = 0,5 (r = 140) escapes; so does c = -3 at the bottom row; c = -1 (r = 80) stays.
    EXPECT_GT(img.escape(140, 60), 0);
    EXPECT_GT(img.escape(1, 60), 0);
    EXPECT_EQ(img.escape(80, 60), 0);
    // c = 1,5i (right edge) escapes.
    EXPECT_GT(img.escape(120, 120), 0);
}

TEST(EscapeColours, EscapingByStepOthersByLastModulus)
{
    const EscapeImage j(EscapeKind::Julia, 40, 30, 50, {0, 0});
    EscapeImage img = j;
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    ASSERT_TRUE(img.compute(3, stop, done));
    const ColourBuffer buf = img.colour();
    // The centre stays (z <- z^2 shrinks towards 0): t = 6 |z|^2 / 4, close to 0, lo 200, hi 255.
    double n2 = 0;
    ASSERT_EQ(img.escape(15, 21, &n2), 0);
    EXPECT_EQ(buf.at(15, 21), *to_colour(*hue_ramp(6 * n2 / 4, 200, 255)));
    // A corner escapes at once: t = 6 m / n with lo 0, hi 128.
    const int m = img.escape(1, 1);
    ASSERT_GT(m, 0);
    EXPECT_EQ(buf.at(1, 1), *to_colour(*hue_ramp(6.0 * m / 50, 0, 128)));
}

// A point that escapes at the very last step has t = 6 and takes the previous pixel's colour.
TEST(EscapeColours, LastStepEscapeTakesThePreviousColour)
{
    // Mandelbrot row for c = 0,26 (just outside): find a pixel escaping exactly at n.
    for (int n = 5; n < 40; ++n) {
        EscapeImage img(EscapeKind::Mandelbrot, 200, 200, n);
        for (int r = 2; r <= 200; ++r)
            for (int k = 2; k <= 200; ++k)
                if (img.escape(r, k) == n) {
                    img.compute_row(r);
                    const ColourBuffer buf = img.colour();
                    EXPECT_EQ(buf.at(r, k), buf.at(r, k - 1));
                    return;
                }
    }
    FAIL() << "no pixel escapes at its last step";
}

TEST(JuliaSet, RandomParameterKeepsItsOrbitFor20Steps)
{
    std::mt19937 rng(5);
    for (int k = 0; k < 50; ++k) {
        const Complex c = julia_aleatoire(rng, 268);
        EXPECT_GE(c.im, -0.5);
        EXPECT_LT(c.im, 0.5);
        EXPECT_GE(c.re, -2.0);
        EXPECT_LE(c.re, 2.0);
        // The scan stops at the first re that stays bounded: an orbit of c stays within 2.
        double zr = 0, zi = 0;
        bool bounded = true;
        for (int m = 0; m < 20; ++m) {
            const double t = zr * zr - zi * zi + c.re;
            zi = 2 * zr * zi + c.im;
            zr = t;
            bounded = bounded && zr * zr + zi * zi <= 4;
        }
        EXPECT_TRUE(bounded) << c.re << " " << c.im;
    }
}

}  // namespace
