/*
 * Builds the Fourier window's signals (a test wave, a Fourier series, or samples of a WAV file),
 * rescales them, and transforms them by direct summation. spectrumRange gives the spectrum's
 * extremes. Every signal is a vector of W + 1 points whose index 0 stays outside the transform, so
 * each function takes W as the size minus one.
 */
#include "plotting/fourier_signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotting {

std::vector<double> testSignal(int width)
{
    std::vector<double> s(static_cast<std::size_t>(width) + 1);
    const double pi = std::numbers::pi;
    for (int i = 0; i <= width; ++i)
        s[static_cast<std::size_t>(i)] = 0.6 * std::sin(3 * pi * i / width) + 0.4 * std::cos(40 * pi * i / width);
    return s;
}

std::optional<std::vector<double>> fourierSeriesSignal(const std::array<double, 7>& a,
                                                       const std::array<double, 7>& b, int width)
{
    std::vector<double> s(static_cast<std::size_t>(width) + 1);
    // The extremes start at 0, so the scaling below always takes 0 into the span.
    double hi = 0, lo = 0;
    for (int j = 0; j <= width; ++j) {
        const double t = 6 * std::numbers::pi * j / width;
        double v = a[0];
        for (int k = 1; k <= 6; ++k)
            v += a[static_cast<std::size_t>(k)] * std::cos(k * t) + b[static_cast<std::size_t>(k)] * std::sin(k * t);
        s[static_cast<std::size_t>(j)] = v;
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    if (hi == lo)
        return std::nullopt;
    for (double& v : s)
        v = 1.75 * (v - lo) / (hi - lo) - 1;
    return s;
}

void readWavSignal(const WavFile& wav, std::vector<double>& signal)
{
    const int width = static_cast<int>(signal.size()) - 1;
    if (width <= 0)
        return;
    const WaveHeader& h = wav.header();
    // Example: 16 bits, 2 channels, W = 1024 and DataChunkSize 4194304 give per = 32768 and step
    // 128.
    const double per = static_cast<double>(h.BitsPerSample) * h.Channels * width;
    long long step = static_cast<long long>(std::floor(h.DataChunkSize / per));
    if (step <= 0)
        step = 1;
    for (int n = 1; n <= width; ++n)
        signal[static_cast<std::size_t>(n)] = wav.sample((n - 1) * step, 0).value_or(0);
}

bool scaleToLowerHalf(std::vector<double>& signal)
{
    double hi = 0, lo = 0;
    for (double v : signal) {
        hi = std::max(hi, v);
        lo = std::min(lo, v);
    }
    if (hi == lo)
        return false;
    // 0.5 × H × (s - hi) / (lo - hi) with the box's scale height H = -2.
    for (double& v : signal)
        v = 0.5 * -2 * (v - hi) / (lo - hi);
    return true;
}

Spectrum directDft(const std::vector<double>& signal)
{
    const int width = static_cast<int>(signal.size()) - 1;
    Spectrum out;
    out.re.assign(signal.size(), 0.0);
    out.im.assign(signal.size(), 0.0);
    if (width <= 0)
        return out;
    // The W roots are tabulated once and each product i·k is reduced mod W, so the inner loop
    // makes no trigonometric call.
    std::vector<double> cosTable(static_cast<std::size_t>(width)), sinTable(static_cast<std::size_t>(width));
    for (int m = 0; m < width; ++m) {
        const double angle = 2 * std::numbers::pi * m / width;
        cosTable[static_cast<std::size_t>(m)] = std::cos(angle);
        sinTable[static_cast<std::size_t>(m)] = std::sin(angle);
    }
    for (int i = 1; i <= width; ++i) {
        // For i = W the stride is 0, so every term uses angle 0 and the bin is the plain sum of
        // the signal.
        const int stride = i % width;
        int at = 0;  // i·k mod W
        double re = 0, im = 0;
        for (int k = 1; k <= width; ++k) {
            // at advances before it is used, so sample k meets index i·k mod W. One subtraction
            // suffices because the stride is below W.
            at += stride;
            if (at >= width)
                at -= width;
            const double v = signal[static_cast<std::size_t>(k)];
            re += v * cosTable[static_cast<std::size_t>(at)];
            im += v * sinTable[static_cast<std::size_t>(at)];
        }
        out.re[static_cast<std::size_t>(i)] = re;
        out.im[static_cast<std::size_t>(i)] = im;
    }
    return out;
}

SpectrumRange spectrumRange(const Spectrum& s, int n)
{
    SpectrumRange r;
    // Clipping n keeps the loop inside the spectrum. With n below 1 the range stays 0, 0.
    const int last = std::min(n, static_cast<int>(s.re.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        r.max = std::max({r.max, s.re[static_cast<std::size_t>(i)], s.im[static_cast<std::size_t>(i)]});
        r.min = std::min({r.min, s.re[static_cast<std::size_t>(i)], s.im[static_cast<std::size_t>(i)]});
    }
    return r;
}

}  // namespace plotting
