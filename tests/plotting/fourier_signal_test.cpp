// The Fourier window's signals and its direct transform: pure tones by bin, whole spectra
// against FFTW, the series and WAV sources and their scaling.
#include "plotting/fourier_signal.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

#ifdef HAVE_FFTW
#include <fftw3.h>
#endif

#include "plotting/wav_fixtures.h"
#include "mathlib/trigo.h"

namespace {

constexpr int W = plotting::kSignalWidth;
using mathlib::kPi;

std::vector<double> tone(double (*f)(double), int bin, double amplitude)
{
    std::vector<double> s(W + 1);
    for (int k = 0; k <= W; ++k)
        s[static_cast<std::size_t>(k)] = amplitude * f(2 * kPi * bin * k / W);
    return s;
}

TEST(DirectDft, PureTonesByBin)
{
    struct Case {
        const char* what;
        std::vector<double> signal;
        int bin;
        double re, im;  // at the bin; bin W - b mirrors re and negates im
    };
    const Case cases[] = {
        {"cosine at 5", tone([](double t) { return std::cos(t); }, 5, 2), 5, W, 0},
        {"sine at 37", tone([](double t) { return std::sin(t); }, 37, 1), 37, 0, W / 2.0},
        {"constant", std::vector<double>(W + 1, 0.25), W, 0.25 * W, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = plotting::directDft(c.signal);
        ASSERT_EQ(s.re.size(), static_cast<std::size_t>(W + 1));
        for (int i = 1; i <= W; ++i) {
            double re = 0, im = 0;
            if (i == c.bin) {
                re = c.re;
                im = c.im;
            } else if (i == W - c.bin) {
                re = c.re;
                im = -c.im;
            }
            ASSERT_NEAR(s.re[static_cast<std::size_t>(i)], re, 1e-9) << "bin " << i;
            ASSERT_NEAR(s.im[static_cast<std::size_t>(i)], im, 1e-9) << "bin " << i;
        }
    }
}

TEST(DirectDft, PointZeroTakesNoPart)
{
    std::vector<double> s(W + 1, 0.0);
    s[0] = 100;
    const auto spectrum = plotting::directDft(s);
    for (int i = 1; i <= W; ++i)
        ASSERT_EQ(spectrum.re[static_cast<std::size_t>(i)], 0.0);
}

TEST(DirectDft, AgreesWithFftw)
{
#ifndef HAVE_FFTW
    GTEST_SKIP() << reftool::absentLibrary("FFTW", "libfftw3-dev");
#else
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> s(W + 1);
    for (double& v : s)
        v = u(g);
    const auto spectrum = plotting::directDft(s);

    // FFTW's x[n] = s(n), with s(W) in place of point 0.
    std::vector<fftw_complex> in(W), out(W);
    for (int n = 0; n < W; ++n) {
        in[static_cast<std::size_t>(n)][0] = s[static_cast<std::size_t>(n == 0 ? W : n)];
        in[static_cast<std::size_t>(n)][1] = 0;
    }
    fftw_plan plan = fftw_plan_dft_1d(W, in.data(), out.data(), FFTW_FORWARD, FFTW_ESTIMATE);
    fftw_execute(plan);
    fftw_destroy_plan(plan);
    for (int i = 1; i <= W; ++i) {
        const auto& x = out[static_cast<std::size_t>(i % W)];
        ASSERT_NEAR(spectrum.re[static_cast<std::size_t>(i)], x[0], 1e-10) << i;
        ASSERT_NEAR(spectrum.im[static_cast<std::size_t>(i)], -x[1], 1e-10) << i;
    }
#endif
}

TEST(FourierSignal, TestSignalPeaksNearBinTwenty)
{
    const auto s = plotting::testSignal();
    ASSERT_EQ(s.size(), static_cast<std::size_t>(W + 1));
    EXPECT_NEAR(s[0], 0.4, 1e-15);
    const auto spectrum = plotting::directDft(s);
    // 0.4 cos(40π i/W) is twenty periods: 0.4 × W/2 at bins 20 and W - 20.
    EXPECT_NEAR(spectrum.re[20], 0.2 * W, 1);
    EXPECT_NEAR(spectrum.re[W - 20], 0.2 * W, 1);
    const auto range = plotting::spectrumRange(spectrum, W);
    EXPECT_GE(range.max, spectrum.re[20]);
    EXPECT_LT(range.min, 0);
}

TEST(FourierSignal, SeriesSpansMinusOneToThreeQuarters)
{
    std::array<double, 7> a{}, b{};
    EXPECT_FALSE(plotting::fourierSeriesSignal(a, b));  // all zero: nothing to scale
    a[1] = 1;
    b[3] = -0.5;
    const auto s = plotting::fourierSeriesSignal(a, b);
    ASSERT_TRUE(s);
    EXPECT_NEAR(*std::max_element(s->begin(), s->end()), 0.75, 1e-12);
    EXPECT_NEAR(*std::min_element(s->begin(), s->end()), -1, 1e-12);
    // A constant above 0 is scaled against 0: every point at 0.75.
    std::array<double, 7> c{};
    c[0] = 2;
    const auto flat = plotting::fourierSeriesSignal(c, std::array<double, 7>{});
    ASSERT_TRUE(flat);
    for (double v : *flat)
        ASSERT_DOUBLE_EQ(v, 0.75);
    // Three periods of the fundamental: a1 = 1 peaks at j = 0, W/3, 2W/3 and W.
    EXPECT_NEAR((*s)[0], (*s)[W], 1e-12);
}

TEST(FourierSignal, WavSamplesFillTheLowerHalf)
{
    wavtest::TempFolder dir;
    // Stereo, 16 bits: step = 4·3000·2 / (16 × 2 × 1024) = ... the whole part of 0.73 is 0, so 1.
    std::vector<int> samples;
    for (int k = 0; k < 3000; ++k) {
        samples.push_back(k - 1000);
        samples.push_back(-7);
    }
    wavtest::Layout l;
    l.channels = 2;
    wavtest::writeAll(dir.file("a.wav"), wavtest::wavBytes(l, samples));
    plotting::WavError e;
    const auto w = plotting::WavFile::open(dir.file("a.wav").string(), e);
    ASSERT_TRUE(w);
    std::vector<double> s(W + 1, 0.0);
    s[0] = 0.5;  // point 0 keeps its value and takes part in the scaling
    plotting::readWavSignal(*w, s);
    EXPECT_EQ(s[1], -1000);
    EXPECT_EQ(s[W], W - 1 - 1000);
    ASSERT_TRUE(plotting::scaleToLowerHalf(s));
    EXPECT_DOUBLE_EQ(s[W], 0);  // the largest value
    EXPECT_DOUBLE_EQ(s[1], -1);  // the smallest

    // A longer file: step = 40000 bytes / (16 × 1 × 1024) = 2 (the formula mixes bytes and
    // bits); frames past the data read 0.
    std::vector<int> mono(20000);
    for (int k = 0; k < 20000; ++k)
        mono[static_cast<std::size_t>(k)] = k;
    wavtest::writeAll(dir.file("b.wav"), wavtest::wavBytes({}, mono));
    const auto m = plotting::WavFile::open(dir.file("b.wav").string(), e);
    ASSERT_TRUE(m);
    std::vector<double> t(W + 1, 0.0);
    plotting::readWavSignal(*m, t);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[2], 2);
    EXPECT_EQ(t[W], 2 * (W - 1));

    std::vector<int> shortData = {5, 6, 7};
    wavtest::writeAll(dir.file("c.wav"), wavtest::wavBytes({}, shortData));
    const auto c = plotting::WavFile::open(dir.file("c.wav").string(), e);
    ASSERT_TRUE(c);
    std::vector<double> u(W + 1, 9.0);
    plotting::readWavSignal(*c, u);
    EXPECT_EQ(u[3], 7);
    EXPECT_EQ(u[4], 0);
    EXPECT_EQ(u[0], 9);

    std::vector<double> zeros(W + 1, 0.0);
    EXPECT_FALSE(plotting::scaleToLowerHalf(zeros));
}

}  // namespace
